<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BookTool</name>
    <message numerus="yes">
        <source>%n puzzles left out: %1</source>
        <translation>
            <numerusform>%n puzzle left out: %1</numerusform>
            <numerusform>%n puzzles left out: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written</source>
        <translation>
            <numerusform>%n puzzle from %1 written</numerusform>
            <numerusform>%n puzzles from %1 written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written to %2</source>
        <translation>
            <numerusform>%n puzzle from %1 written to %2</numerusform>
            <numerusform>%n puzzles from %1 written to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</source>
        <translation>
            <numerusform>%1 of the %n puzzle due for review comes first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</numerusform>
            <numerusform>%1 of the %n puzzles due for review come first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first</source>
        <translation>
            <numerusform>%1 of the %n puzzle due for review comes first</numerusform>
            <numerusform>%1 of the %n puzzles due for review come first</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation>
            <numerusform>%1 puzzle matches</numerusform>
            <numerusform>%1 puzzles match</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n misses</source>
        <translation>
            <numerusform>%n miss</numerusform>
            <numerusform>%n misses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
</context>
</TS>
