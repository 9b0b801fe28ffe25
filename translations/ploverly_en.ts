<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LibraryDialog</name>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation><numerusform>%1 puzzle matches</numerusform><numerusform>%1 puzzles match</numerusform></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n misses</source>
        <translation><numerusform>%n miss</numerusform><numerusform>%n misses</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation><numerusform>%n attempt</numerusform><numerusform>%n attempts</numerusform></translation>
    </message>
</context>
</TS>
