<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CrashReport</name>
    <message>
        <source>=== Plinvor crash report ===</source>
        <translation>=== Rapport de plantage de Plinvor ===</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Program: </source>
        <translation>Programme : </translation>
    </message>
    <message>
        <source>, process </source>
        <translation>, processus </translation>
    </message>
    <message>
        <source>Where: </source>
        <translation>Où : </translation>
    </message>
    <message>
        <source>Exception: </source>
        <translation>Exception : </translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Message : </translation>
    </message>
    <message>
        <source>=== end of report ===</source>
        <translation>=== fin du rapport ===</translation>
    </message>
    <message>
        <source>Crash report written to </source>
        <translation>Rapport de plantage écrit dans </translation>
    </message>
    <message>
        <source>The report file could not be written: </source>
        <translation>Le fichier du rapport n&apos;a pas pu être écrit : </translation>
    </message>
    <message>
        <source>a fatal signal (the program ends)</source>
        <translation>un signal fatal (le programme se termine)</translation>
    </message>
    <message>
        <source>std::terminate (the program ends)</source>
        <translation>std::terminate (le programme se termine)</translation>
    </message>
    <message>
        <source>an event handler (the program goes on)</source>
        <translation>un gestionnaire d&apos;événement (le programme continue)</translation>
    </message>
    <message>
        <source>the program body (the program ends)</source>
        <translation>le corps du programme (le programme se termine)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
    <message>
        <source>terminate called without an active exception</source>
        <translation>terminate appelé sans exception active</translation>
    </message>
    <message>
        <source>the program received a fatal signal</source>
        <translation>le programme a reçu un signal fatal</translation>
    </message>
    <message>
        <source> sent by process </source>
        <translation> envoyé par le processus </translation>
    </message>
    <message>
        <source> at address </source>
        <translation> à l&apos;adresse </translation>
    </message>
    <message>
        <source>SIGSEGV (invalid memory reference)</source>
        <translation>SIGSEGV (référence mémoire invalide)</translation>
    </message>
    <message>
        <source>SIGBUS (bus error)</source>
        <translation>SIGBUS (erreur de bus)</translation>
    </message>
    <message>
        <source>SIGILL (illegal instruction)</source>
        <translation>SIGILL (instruction illégale)</translation>
    </message>
    <message>
        <source>SIGFPE (arithmetic exception)</source>
        <translation>SIGFPE (exception arithmétique)</translation>
    </message>
    <message>
        <source>SIGABRT (abort)</source>
        <translation>SIGABRT (abandon)</translation>
    </message>
    <message>
        <source>fatal signal</source>
        <translation>signal fatal</translation>
    </message>
    <message>
        <source>Executable mappings (a frame&apos;s file offset is address - start + offset; addr2line -f -C -e &lt;file&gt; &lt;file offset&gt; names it):</source>
        <translation>Projections exécutables (la position d&apos;un cadre dans son fichier est adresse - début + décalage ; addr2line -f -C -e &lt;fichier&gt; &lt;position&gt; le nomme) :</translation>
    </message>
    <message>
        <source>Stack trace (most recent call first; raw addresses):</source>
        <translation>Trace de la pile (appel le plus récent en premier ; adresses brutes) :</translation>
    </message>
    <message>
        <source>Functions and lines: missing</source>
        <translation>Fonctions et lignes : absentes</translation>
    </message>
    <message>
        <source>Functions and lines (eu-addr2line):</source>
        <translation>Fonctions et lignes (eu-addr2line) :</translation>
    </message>
    <message>
        <source>eu-addr2line (elfutils) is not installed</source>
        <translation>eu-addr2line (elfutils) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>no pipe to the symboliser</source>
        <translation>aucun tube vers le symboliseur</translation>
    </message>
    <message>
        <source>the symboliser could not be started</source>
        <translation>le symboliseur n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>the symboliser took too long (over 10 s)</source>
        <translation>le symboliseur a mis trop de temps (plus de 10 s)</translation>
    </message>
    <message>
        <source>the symboliser gave no answer</source>
        <translation>le symboliseur n&apos;a rien répondu</translation>
    </message>
</context>
<context>
    <name>DisplayConnection</name>
    <message>
        <source>(unset)</source>
        <translation>(non défini)</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>Plinvor: cannot open a display: tried %1</source>
        <extracomment>%1 names each platform tried, with its setting.</extracomment>
        <translation>Plinvor : impossible d&apos;ouvrir un affichage : essayé %1</translation>
    </message>
    <message>
        <source>%1 (no such platform)</source>
        <extracomment>%1 is a platform name that Qt has no plugin for.</extracomment>
        <translation>%1 (aucune plateforme de ce nom)</translation>
    </message>
    <message>
        <source>Plinvor: the connection to the display was lost: %1</source>
        <extracomment>%1 is the platform that the program was connected through, with its setting.</extracomment>
        <translation>Plinvor : la connexion à l&apos;affichage a été perdue : %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes Plinvor</source>
        <translation>Ferme Plinvor</translation>
    </message>
    <message>
        <source>CFP francs</source>
        <translation>francs CFP</translation>
    </message>
    <message>
        <source>Amount in CFP francs; the French francs and the euros follow as you type</source>
        <translation>Montant en francs CFP ; les francs français et les euros suivent la saisie</translation>
    </message>
    <message>
        <source>French francs</source>
        <translation>francs français</translation>
    </message>
    <message>
        <source>Amount in French francs; the CFP francs and the euros follow as you type</source>
        <translation>Montant en francs français ; les francs CFP et les euros suivent la saisie</translation>
    </message>
    <message>
        <source>euros</source>
        <translation>euros</translation>
    </message>
    <message>
        <source>Amount in euros; the CFP francs and the French francs follow as you type</source>
        <translation>Montant en euros ; les francs CFP et les francs français suivent la saisie</translation>
    </message>
</context>
</TS>
