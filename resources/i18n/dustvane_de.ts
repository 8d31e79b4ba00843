<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>Passwort-Manager, Eingabemethoden, Sicherheits- und Geräteverwaltungsagenten, VPNs</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>Geöffnete Dateien konnten nicht geprüft werden: lsof fehlt</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>Geöffnete Dateien konnten nicht geprüft werden: lsof wurde nicht rechtzeitig fertig</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>Geöffnete Dateien konnten nicht geprüft werden: lsof ist mit dem Exit-Code %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>%Ln Datei wiederhergestellt</numerusform>
            <numerusform>%Ln Dateien wiederhergestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>Das sind Beispielergebnisse: Auf dem Volume wurde nichts geändert</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>Rückgängig ist nicht möglich, während Dateien in den %1 verschoben werden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n Datei (%1) in den Papierkorb verschoben</numerusform>
            <numerusform>%n Dateien (%1) in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n in Verwendung, übersprungen</numerusform>
            <numerusform> · %n in Verwendung, übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>Arbeitsdateien, die Apps und das System während der Arbeit anlegen. Nach dem Beenden der App werden sie nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>App-Caches</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>Daten, die Apps für schnelleres Laden aufbewahren. Apps erstellen sie automatisch neu, sobald sie sie wieder brauchen.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>Browser-Caches</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>Zwischengespeicherte Bilder, Skripte und Seiten. Anmeldungen, Verlauf, Lesezeichen und Passwörter bleiben unangetastet.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>Protokolle &amp; Absturzberichte</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>Diagnoseprotokolle und Absturzberichte. Nur nützlich, um ein aktuelles Problem zu untersuchen.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>Cache der Übersicht</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>Vorschaubilder deiner Dateien. Sie werden beim nächsten Öffnen eines Ordners neu erzeugt.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>Miniaturen der Übersicht</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>Alte Installationsprogramme</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>Disk-Images und Installationspakete in deinem Ordner „Downloads“. Prüfe, ob du ein Installationsprogramm noch brauchst.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>Entwickler-Caches</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>Caches von Paketmanagern und Build-Ergebnisse. Das Entfernen ist sicher, aber der nächste Build oder die nächste Installation dauert länger.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Simulator-Caches</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>Objekte, die du bereits gelöscht hast. Das Leeren kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Endgültig</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>endgültig löschen</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>Nichts mehr zu bereinigen. Du kannst jederzeit erneut scannen.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>Einige Ordner benötigen Festplattenvollzugriff.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>Einige Ordner benötigen eventuell Festplattenvollzugriff.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>Diese Dateien erfordern Administratorrechte.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>Einige Ordner erfordern Administratorrechte.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 ist geöffnet. Beende die App, um ihren Cache einzubeziehen.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 sind geöffnet. Beende sie, um ihre Caches einzubeziehen.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Größte Objekte</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Im %1 zeigen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>%1 weitere zeigen</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Noch nichts gescannt</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>Findet Caches, temporäre Dateien und Überbleibsel.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>Smart Scan starten</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scan läuft</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>Geprüfte Objekte</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Vergangen</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Wird bereinigt</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Bereinigung abgeschlossen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Benötigt Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Benötigt Administratorrechte</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>Empfohlene auswählen</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>%1 können bereinigt werden</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>UNBEDENKLICH</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>VOR DEM BEREINIGEN PRÜFEN</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>NICHT RÜCKGÄNGIG ZU MACHEN</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>endgültig gelöscht</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · einige erfordern Administratorrechte</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; ausgewählt%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>%1 bereinigen</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>Vorher verfügbar</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>Jetzt verfügbar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;Einige Dateien erfordern Administratorrechte.&lt;/b&gt; Starte Dustvane als Administrator neu und bereinige erneut, um sie zu entfernen.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>Die Objekte wurden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;Caches laufender Apps wurden nicht angetastet:&lt;/b&gt; %1. Beende sie und bereinige erneut, um sie einzubeziehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; Jede Datei könnte in Verwendung gewesen sein, daher blieben alle, wo sie waren.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln Datei übersprungen&lt;/b&gt;, weil sie verwendet wurde oder geschützt ist. Beende die Apps, die sie verwenden, und scanne erneut, um sie zu entfernen.</numerusform>
            <numerusform>&lt;b&gt;%Ln Dateien übersprungen&lt;/b&gt;, weil sie verwendet wurden oder geschützt sind. Beende die Apps, die sie verwenden, und scanne erneut, um sie zu entfernen.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln Objekt</numerusform>
            <numerusform>%Ln Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>und %Ln weiteres Objekt</numerusform>
            <numerusform>und %Ln weitere Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>In den Papierkorb verschoben. Was vorher im Papierkorb lag, ist endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>In den Papierkorb verschoben. Du kannst noch alles wiederherstellen.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>in den Papierkorb verschoben</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>belegt</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>Finde, was Platz belegt</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>Große Dateien in deinem Benutzerordner. Du entscheidest, was weg kann.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>Große Dateien suchen</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>Bisher die größten</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>Große Dateien werden gesucht …</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ungenutzt</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Im %1 zeigen</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>Benutzerordner · über %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>Keine Dateien über %1 in deinem Benutzerordner.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>Keine passenden Dateien.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; von %3 ausgewählt · %n Datei</numerusform>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; von %3 ausgewählt · %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>Ungenutzt seit %n+ Monat</numerusform>
            <numerusform>Ungenutzt seit %n+ Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>Dateien werden in den Papierkorb gelegt …</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>„%1“ ist fast voll. Führe Smart Scan aus, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane wurde auf Version %1 aktualisiert.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane läuft bereits, reagiert aber nicht. Beende es und versuche es erneut.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane kann nicht starten: Die Prüfung, die einen doppelten Start verhindert, konnte nicht eingerichtet werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>Eine andere Systemdaten-Aktion läuft noch. Versuche es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>Es läuft bereits eine Bereinigung. Bereinige erneut, sobald ihr Bericht angezeigt wird.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>Über Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane beenden</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Smart Scan</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Große Dateien suchen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Alle nach vorne bringen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbildmodus beenden</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbildmodus aktivieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Dustvane-Website</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>Version %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Ein Update ist verfügbar</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Version %1 ist verfügbar. Installiert ist %2.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Update wird geladen …</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>Das Update ist bereit</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>Version %1 wurde geladen und geprüft.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Dustvane wird zum Installieren beendet.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>Du kannst es installieren, sobald die Bereinigung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>Du kannst es installieren, sobald die Systemdaten-Aktion abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>Update wird installiert …</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>Ziehe Dustvane im Fenster, das sich öffnet, in den Ordner „Programme“, um diese Version zu ersetzen.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>Die neue Version öffnet sich in deinem Paketinstaller. Dustvane wird beendet, damit es ersetzt werden kann.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>Version %1 ist installiert.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>Endgültiges Löschen ist aktiviert. Diese Dateien lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>%1 bereinigen?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>Bereinigen und löschen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Dustvane weiterlaufen lassen?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>Dustvane kann nach dem Schließen des Fensters im Infobereich bleiben, damit geplante Scans und Warnungen bei wenig Speicher weiter funktionieren. Über das Symbol im Infobereich öffnest du es wieder.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Auswahl merken</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>Du kannst das in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>Im Infobereich lassen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>%1 konnte nicht im %2 gezeigt werden</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>Das Leeren des Papierkorbs kann nicht rückgängig gemacht werden. Alles andere kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>Alles wird in den Papierkorb gelegt, sodass du es später wiederherstellen kannst.</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>Gescannt %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Smart Scan</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Festplattenzustand</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>Systemdateien geschützt</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>Diesen Monat freigegeben</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Geplanter Scan</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>von %1 frei</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 bereit zum Bereinigen</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>Dein Startvolume ist fast voll</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>Halte deine Festplatte in Form</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 löschbar</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>Apps, Dokumente &amp; System</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>Freigebbar</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>Noch nie gescannt</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>Top-Empfehlungen</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>Was Smart Scan prüft</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>Startvolume</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>Papierkorb (alle Laufwerke)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>100 MB</source>
        <translation>100 MB</translation>
    </message>
    <message>
        <source>250 MB</source>
        <translation>250 MB</translation>
    </message>
    <message>
        <source>500 MB</source>
        <translation>500 MB</translation>
    </message>
    <message>
        <source>1 GB</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monaten</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monaten</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 Monaten</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 Monaten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>Im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane beenden</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>Ordner zum Ausschließen wählen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>Empfohlen. Ausschalten, um Dateien endgültig zu löschen.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>Größe großer Dateien</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>Dateien gelten als alt nach</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>Wird vom Filter „Ungenutzt“ verwendet.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>Startet Dustvane im Hintergrund, damit geplante Scans laufen können.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Geplanter Scan</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>Scannt beim Start von Dustvane, wenn der letzte Scan älter ist. Bereinigt nie von selbst.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>Warnung bei wenig Speicher</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>Warnen, wenn der freie Speicher unter 10 % fällt.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>Dustvane in der Menüleiste zeigen</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>Beim Schließen des Fensters läuft Dustvane dort weiter, damit geplante Scans und Warnungen bei wenig Speicher weiter funktionieren.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>Beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>Im Infobereich läuft Dustvane weiter, damit geplante Scans und Warnungen bei wenig Speicher weiter funktionieren.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>Systemstandard (%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane konnte nicht neu starten. Die neue Sprache gilt beim nächsten Start.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>Dem System folgen oder immer hell oder dunkel verwenden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Dustvane startet neu, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>Nie anfassen</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Ordner und Muster, die Dustvane immer überspringt.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>Geschützte Systemorte</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 – werden immer übersprungen.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>Geschützte Apps</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 – ihre Daten werden nie bereinigt. Caches laufender Apps und geöffnete Dateien werden ebenfalls übersprungen.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>Protokolle öffnen</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>Berechtigungen &amp; Info</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>Jede Bereinigung schreibt ein Protokoll, das du einsehen kannst. Dustvane sucht beim Start nach Updates.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Wird zum Bereinigen des Safari-Caches und des Papierkorbs benötigt.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>Administratorzugriff</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane läuft als Administrator und kann Windows Update-Dateien bereinigen.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Gewährt</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>Als Administrator neu starten</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Nur zum Bereinigen von Windows Update-Resten nötig.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Dustvane konnte nicht für den Start bei der Anmeldung eingerichtet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Der Start von Dustvane bei der Anmeldung konnte nicht abgeschaltet werden.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>Dustvane kann neu starten, sobald die laufende Aufgabe beendet ist.</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>Größere Dateien erscheinen in der Speicherbelegung.</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>Dustvane in der Leiste zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>Objekte in den Papierkorb legen</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>Smart Scan</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%1 von %2 verfügbar</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Seitenleiste ausklappen</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Seitenleiste einklappen</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>Nichts zu verschieben</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1 in den Papierkorb gelegt</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1 in den Papierkorb gelegt, %2 konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>Es gibt keine lokalen Snapshots zum Entfernen</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>Snapshots wurden nicht entfernt</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>%1 von %2 Snapshots entfernt</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>Bereinigung des Simulators fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>1 nicht verfügbares Simulatorgerät gelöscht</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>%1 nicht verfügbare Simulatorgeräte gelöscht</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>Keine nicht verfügbaren Simulatorgeräte – nichts zu löschen</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode ist nicht installiert</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>Snapshots entfernen</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>Nicht verfügbare löschen</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>Unter „Bereinigung“ bereinigen</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Xcode öffnen</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Lokale Time Machine-Snapshots</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Stündliche Snapshots, die macOS auf diesem Volume behält, bis Time Machine das Backup-Laufwerk erreicht. macOS gibt sie frei, wenn der Platz knapp wird; sie jetzt zu entfernen ist sicher, aber diese Wiederherstellungspunkte gehen verloren.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>iPhone- &amp; iPad-Backups</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Vom Finder erstellte Geräte-Backups. Lösche alte im Finder (Allgemein → Backups verwalten), sobald ein neueres oder ein iCloud-Backup existiert.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Xcode-Geräteunterstützung</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Debug-Symbole, die Xcode von jeder verbundenen iOS-, watchOS- und tvOS-Version kopiert. Xcode kopiert sie erneut, wenn du das Gerät das nächste Mal verbindest.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>iOS-Simulatorgeräte</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>Simulatorgeräte und ihre App-Daten. Nicht verfügbare Geräte (für Laufzeiten, die du nicht mehr hast) zu entfernen ist sicher.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>Simulator-Laufzeiten &amp; Caches</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Von Xcode geladene Simulator-Laufzeiten für iOS, watchOS und visionOS samt ihren gemeinsamen Caches. Entferne ungenutzte Laufzeiten unter Xcode › Einstellungen › Komponenten.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>Caches deiner Apps</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>Caches, die Apps in deinem Ordner „Library“ ablegen. Die sicheren kannst du unter „Bereinigung“ entfernen.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>Versteckte Ordner in deinem Benutzerordner</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>Caches, Einstellungen und Installationen, die Entwicklerwerkzeuge und Apps in versteckten Ordnern wie .cache, .npm und .nvm ablegen. Caches kannst du gefahrlos leeren; installierte Werkzeuge solltest du behalten.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode-Archive</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>Builds, die du für die Verteilung archiviert hast. Behalte die, mit denen du eventuell noch Absturzberichte symbolisieren musst.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker-Disk-Image</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Die virtuelle Festplatte mit den Images und Containern von Docker. Verkleinere sie mit „docker system prune“ oder in den Einstellungen von Docker Desktop.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Mail-Anhänge</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>Anhänge, die Mail nach dem Öffnen gesichert hat. Die Originale bleiben in deinem Postfach.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>Nachrichten-Anhänge</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>Fotos, Videos und Dateien aus deinen Unterhaltungen. Entferne große über „Nachrichten“ (Einstellungen → Allgemein → Speicher), damit die Chats vollständig bleiben.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>System-Caches</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>Caches, die alle Benutzer und Systemdienste teilen. macOS räumt sie selbst auf.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>Systemprotokolle &amp; Diagnosen</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>Vereinheitlichte Protokolle und Diagnoseberichte. macOS rotiert und löscht sie automatisch.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>Virtueller Speicher &amp; Ruhezustandsabbild</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>Auslagerungsdateien und das Ruhezustandsabbild. Sie wachsen und schrumpfen mit der Speichernutzung und werden beim Neustart zurückgesetzt.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>macOS-Assets &amp; Updates</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>Geladene System-Assets (Schriften, Wörterbücher, Sprach- und KI-Modelle) und bereitgestellte Softwareupdates.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>Weitere Library-Daten</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>Alles Übrige in deinem Ordner „Library“: Einstellungen, Schlüsselbunde, Protokolle und Daten von Systemdiensten.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>Systemdatenbanken &amp; temporäre Dateien</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>Datenbanken und temporäre Ordner pro App, die macOS-Dienste nutzen. macOS verwaltet sie.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>App-Daten &amp; Container</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>Einstellungen, Datenbanken und Dateien, die Apps für dich aufbewahren. Entferne die Daten einer App, indem du sie deinstallierst, oder in der App selbst.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 Snapshot</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 Snapshots</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 Gerät</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 Geräte</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 führt zu einem geschützten Ort und wurde nicht angetastet</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 führt zu einem anderen Ordner und wurde nicht angetastet</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>Objekte, die deinen Ausschlüssen entsprechen, wurden nicht angetastet</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>In einer App geöffnete Objekte wurden nicht angetastet</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>Im %1 prüfen</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Benötigt Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS entfernt die lokalen Time Machine-Snapshots auf diesem Volume. Deine Time Machine-Backups auf anderen Laufwerken sind nicht betroffen. macOS fragt nach deinem Administratorpasswort.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>Simulatorgeräte, deren iOS-Laufzeit nicht mehr installiert ist, werden samt ihren Apps und Daten gelöscht.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 werden in den Papierkorb gelegt. Xcode legt sie wieder an, wenn du erneut ein Gerät verbindest.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>Sieh nach, was in den Systemdaten steckt</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>Snapshots, Backups, Entwicklerdateien, Caches und mehr.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>Systemdaten scannen</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>Systemdaten werden gemessen …</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>Freigebbar</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>Von macOS verwaltet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;Warum die Speicher-Einstellungen eine größere Zahl zeigen&lt;/b&gt;&lt;br&gt;macOS berechnet die Systemdaten als alles, was nach Apps, Dokumenten, Fotos und den übrigen Kategorien auf dem Volume übrig bleibt. Dieser Rest enthält auch, was keine App messen kann: den Spotlight-Index, APFS-Snapshots, entfernbaren Speicher und Systemdateien, die nur root lesen darf. Ohne Festplattenvollzugriff sieht Dustvane außerdem keine geschützten Ordner, daher ist seine Summe kleiner als die von macOS.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>in den Systemdaten gemessen · bei &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; davon kannst du etwas tun</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Wird ausgeführt …</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Am größten: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Vom System verwaltet</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Benötigt Administrator</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Dustvane öffnen</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Smart Scan</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Große Dateien suchen</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 frei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane beenden</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>Das Update konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>Das Update liegt nicht auf dem Server von Dustvane.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>Das Update hat eine unerwartete Größe.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Das Update konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>Das Update konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>Das Update stimmt nicht mit der veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>Das Update konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>fmt</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
</context>
</TS>
