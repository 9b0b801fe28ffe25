#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whether the display that DISPLAY or WAYLAND_DISPLAY names answers: a server accepts a
# connection on its socket. Used by `make run` before it installs or builds anything, so
# that a display that is set but gone (DISPLAY=:99 with no server) is named in one line
# instead of ending in Qt's plugin message after the build. The trainer makes the same
# check itself (src/game/displayprobe.cpp). Perl, because perl-base is on every Debian
# system before any package is installed.
#
# Exit status 0 when a display answers or QT_QPA_PLATFORM chooses the platform; 2 with one
# line on standard error otherwise.
use strict;
use warnings;
use Socket qw(AF_UNIX PF_UNIX SOCK_STREAM pack_sockaddr_un);
use IO::Socket::IP;

my $advice = 'make run needs a desktop session, or X forwarding with ssh -X';
my $display = $ENV{DISPLAY} // '';
my $wayland = $ENV{WAYLAND_DISPLAY} // '';

exit 0 if ($ENV{QT_QPA_PLATFORM} // '') ne '';
if ($display eq '' && $wayland eq '') {
    print STDERR "ploverly: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); $advice\n";
    exit 2;
}

sub unix_answers {
    my ($address) = @_;
    socket(my $socket, PF_UNIX, SOCK_STREAM, 0) or return 0;
    my $answers = connect($socket, pack_sockaddr_un($address));
    close($socket);
    return $answers;
}

# What listens for DISPLAY, and whether it answers.
sub x_display {
    my ($name) = @_;
    my ($host, $number) = $name =~ /^(.*):(\d+)(?:\.\d+)?$/ or return ('', 0);
    if ($host eq '' || $host eq 'unix') {
        my $path = "/tmp/.X11-unix/X$number";
        # Linux servers listen on the abstract name too, which a stale file does not fake.
        return ($path, unix_answers("\0$path") || unix_answers($path));
    }
    my $port = 6000 + $number;
    my $socket = IO::Socket::IP->new(PeerHost => $host, PeerPort => $port, Timeout => 2);
    close($socket) if $socket;
    return ("$host port $port", defined $socket);
}

sub wayland_display {
    my ($name) = @_;
    my $path = $name =~ m{^/} ? $name : ($ENV{XDG_RUNTIME_DIR} // '') . "/$name";
    return ($path, unix_answers($path));
}

my @problems;
if ($display ne '') {
    my ($where, $answers) = x_display($display);
    exit 0 if $answers;
    push @problems, $where eq '' ? "DISPLAY=$display names no display"
                                 : "the display $display does not answer (nothing listens on $where)";
}
if ($wayland ne '') {
    my ($where, $answers) = wayland_display($wayland);
    exit 0 if $answers;
    push @problems, "the Wayland display $wayland does not answer (nothing listens on $where)";
}
print STDERR 'ploverly: ' . join('; ', @problems) . "; $advice\n";
exit 2;
