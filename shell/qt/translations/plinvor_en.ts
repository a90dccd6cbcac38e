<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CrashReport</name>
    <message>
        <source>=== Plinvor crash report ===</source>
        <translation>=== Plinvor crash report ===</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Program: </source>
        <translation>Program: </translation>
    </message>
    <message>
        <source>, process </source>
        <translation>, process </translation>
    </message>
    <message>
        <source>Where: </source>
        <translation>Where: </translation>
    </message>
    <message>
        <source>Exception: </source>
        <translation>Exception: </translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Message: </translation>
    </message>
    <message>
        <source>=== end of report ===</source>
        <translation>=== end of report ===</translation>
    </message>
    <message>
        <source>Crash report written to </source>
        <translation>Crash report written to </translation>
    </message>
    <message>
        <source>The report file could not be written: </source>
        <translation>The report file could not be written: </translation>
    </message>
    <message>
        <source>a fatal signal (the program ends)</source>
        <translation>a fatal signal (the program ends)</translation>
    </message>
    <message>
        <source>std::terminate (the program ends)</source>
        <translation>std::terminate (the program ends)</translation>
    </message>
    <message>
        <source>an event handler (the program goes on)</source>
        <translation>an event handler (the program goes on)</translation>
    </message>
    <message>
        <source>the program body (the program ends)</source>
        <translation>the program body (the program ends)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>terminate called without an active exception</source>
        <translation>terminate called without an active exception</translation>
    </message>
    <message>
        <source>the program received a fatal signal</source>
        <translation>the program received a fatal signal</translation>
    </message>
    <message>
        <source> sent by process </source>
        <translation> sent by process </translation>
    </message>
    <message>
        <source> at address </source>
        <translation> at address </translation>
    </message>
    <message>
        <source>SIGSEGV (invalid memory reference)</source>
        <translation>SIGSEGV (invalid memory reference)</translation>
    </message>
    <message>
        <source>SIGBUS (bus error)</source>
        <translation>SIGBUS (bus error)</translation>
    </message>
    <message>
        <source>SIGILL (illegal instruction)</source>
        <translation>SIGILL (illegal instruction)</translation>
    </message>
    <message>
        <source>SIGFPE (arithmetic exception)</source>
        <translation>SIGFPE (arithmetic exception)</translation>
    </message>
    <message>
        <source>SIGABRT (abort)</source>
        <translation>SIGABRT (abort)</translation>
    </message>
    <message>
        <source>fatal signal</source>
        <translation>fatal signal</translation>
    </message>
    <message>
        <source>Executable mappings (a frame&apos;s file offset is address - start + offset; addr2line -f -C -e &lt;file&gt; &lt;file offset&gt; names it):</source>
        <translation>Executable mappings (a frame&apos;s file offset is address - start + offset; addr2line -f -C -e &lt;file&gt; &lt;file offset&gt; names it):</translation>
    </message>
    <message>
        <source>Stack trace (most recent call first; raw addresses):</source>
        <translation>Stack trace (most recent call first; raw addresses):</translation>
    </message>
    <message>
        <source>Functions and lines: missing</source>
        <translation>Functions and lines: missing</translation>
    </message>
    <message>
        <source>Functions and lines (eu-addr2line):</source>
        <translation>Functions and lines (eu-addr2line):</translation>
    </message>
    <message>
        <source>eu-addr2line (elfutils) is not installed</source>
        <translation>eu-addr2line (elfutils) is not installed</translation>
    </message>
    <message>
        <source>no pipe to the symboliser</source>
        <translation>no pipe to the symboliser</translation>
    </message>
    <message>
        <source>the symboliser could not be started</source>
        <translation>the symboliser could not be started</translation>
    </message>
    <message>
        <source>the symboliser took too long (over 10 s)</source>
        <translation>the symboliser took too long (over 10 s)</translation>
    </message>
    <message>
        <source>the symboliser gave no answer</source>
        <translation>the symboliser gave no answer</translation>
    </message>
</context>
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
