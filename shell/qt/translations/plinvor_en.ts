<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DisplayConnection</name>
    <message>
        <source>(unset)</source>
        <translation>(unset)</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, then </translation>
    </message>
    <message>
        <source>Plinvor: cannot open a display: tried %1</source>
        <extracomment>%1 names each platform tried, with its setting.</extracomment>
        <translation>Plinvor: cannot open a display: tried %1</translation>
    </message>
    <message>
        <source>%1 (no such platform)</source>
        <extracomment>%1 is a platform name that Qt has no plugin for.</extracomment>
        <translation>%1 (no such platform)</translation>
    </message>
    <message>
        <source>Plinvor: the connection to the display was lost: %1</source>
        <extracomment>%1 is the platform that the program was connected through, with its setting.</extracomment>
        <translation>Plinvor: the connection to the display was lost: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Closes Plinvor</source>
        <translation>Closes Plinvor</translation>
    </message>
    <message>
        <source>CFP francs</source>
        <translation>CFP francs</translation>
    </message>
    <message>
        <source>Amount in CFP francs; the French francs and the euros follow as you type</source>
        <translation>Amount in CFP francs; the French francs and the euros follow as you type</translation>
    </message>
    <message>
        <source>French francs</source>
        <translation>French francs</translation>
    </message>
    <message>
        <source>Amount in French francs; the CFP francs and the euros follow as you type</source>
        <translation>Amount in French francs; the CFP francs and the euros follow as you type</translation>
    </message>
    <message>
        <source>euros</source>
        <translation>euros</translation>
    </message>
    <message>
        <source>Amount in euros; the CFP francs and the French francs follow as you type</source>
        <translation>Amount in euros; the CFP francs and the French francs follow as you type</translation>
    </message>
</context>
</TS>
