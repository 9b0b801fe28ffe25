// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>

class QIODevice;
struct ZSTD_DCtx_s;

namespace plv {

// Reads what a zstd-compressed device holds, decompressed as it is read: a stream of any
// size in a few megabytes, without a temporary file. Any number of frames one after the
// other are read as one stream. A damaged or cut-off input is an error (read() gives -1
// and errorString() says what is wrong), never silent loss.
class ZstdDevice : public QIODevice
{
    Q_OBJECT

public:
    // Reads from `compressed`, which must be open for reading and outlive this device.
    explicit ZstdDevice(QIODevice *compressed, QObject *parent = nullptr);
    ~ZstdDevice() override;

    // Whether `device` begins with the zstd frame mark (peeked, nothing consumed).
    static bool isCompressed(QIODevice &device);

    bool isSequential() const override { return true; }
    // The compressed bytes read so far, for progress against the compressed size.
    qint64 compressedBytesRead() const { return m_compressedRead; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_compressed;
    ZSTD_DCtx_s *m_context;
    QByteArray m_input;
    qsizetype m_inputPos = 0;
    qint64 m_compressedRead = 0;
    // Whether the last frame read so far is whole: at the end of the input it must be.
    bool m_frameDone = true;
    bool m_failed = false;
};

} // namespace plv
