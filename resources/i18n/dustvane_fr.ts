<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>Gestionnaires de mots de passe, méthodes de saisie, agents de sécurité et de gestion des appareils, VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>Impossible de vérifier les fichiers ouverts&#xa0;: lsof est introuvable</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>Impossible de vérifier les fichiers ouverts&#xa0;: lsof ne s’est pas terminé à temps</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>Impossible de vérifier les fichiers ouverts&#xa0;: lsof a échoué avec le code de sortie %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>%Ln fichier restauré</numerusform>
            <numerusform>%Ln fichiers restaurés</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>Ce sont des résultats d’exemple&#xa0;: rien n’a été modifié sur le disque</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n fichier (%1) déplacé dans la Corbeille</numerusform>
            <numerusform>%n fichiers (%1) déplacés dans la Corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n en cours d’utilisation, ignoré</numerusform>
            <numerusform> · %n en cours d’utilisation, ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>Impossible d’annuler pendant le déplacement de fichiers dans la %1</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>Fichiers de travail créés par les apps et le système. Ils ne servent plus une fois l’app fermée.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>Caches des apps</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>Données que les apps conservent pour se charger plus vite. Elles les recréent automatiquement au besoin.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>Caches des navigateurs</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>Images, scripts et pages en cache. Les connexions, l’historique, les signets et les mots de passe ne sont jamais touchés.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>Journaux et rapports de plantage</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>Journaux de diagnostic et rapports de plantage. Utiles seulement pour étudier un problème récent.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>Cache de Coup d’œil</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>Aperçus de vos fichiers. Ils sont recréés la prochaine fois que vous ouvrez un dossier.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>Vignettes de Coup d’œil</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>Anciens programmes d’installation</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>Images disque et paquets d’installation de votre dossier Téléchargements. Vérifiez-les au cas où vous auriez encore besoin d’un programme d’installation.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>Caches de développement</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>Caches des gestionnaires de paquets et produits de compilation. Les supprimer est sans risque, mais la prochaine compilation ou installation sera plus lente.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Caches du simulateur</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>Éléments que vous avez déjà supprimés. Vider la Corbeille est irréversible.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sûr</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Définitif</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>supprimer définitivement</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 est en cours d’exécution</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>Plus rien à nettoyer. Relancez l’analyse quand vous voulez.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>Certains dossiers nécessitent l’accès complet au disque.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>Certains dossiers peuvent nécessiter l’accès complet au disque.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir Réglages Système</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>Ces fichiers nécessitent les droits d’administrateur.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>Certains dossiers nécessitent les droits d’administrateur.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 est ouvert. Quittez-le pour inclure son cache.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 sont ouverts. Quittez-les pour inclure leurs caches.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Éléments les plus volumineux</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Afficher dans le %1</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Afficher %1 de plus</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Aucune analyse pour l’instant</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>Trouvez les caches, les fichiers temporaires et les restes.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>Lancer l’analyse intelligente</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>Éléments vérifiés</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage en cours</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Nettoyage terminé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvés</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Nécessite l’accès complet au disque</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Nécessite un administrateur</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>Sélectionner les recommandés</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>%1 peuvent être nettoyés</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>NETTOYAGE SANS RISQUE</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>À VÉRIFIER AVANT NETTOYAGE</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>IRRÉVERSIBLE</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>supprimés définitivement</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · admin requis pour certains</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; sélectionnés%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>Nettoyer %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>Disponible avant</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>Disponible maintenant</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;Certains fichiers nécessitent des droits d’administrateur.&lt;/b&gt; Relancez Dustvane en tant qu’administrateur et nettoyez à nouveau pour les supprimer.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Voir le journal</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>Les éléments ont été supprimés définitivement.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;Caches des apps ouvertes laissés intacts&#xa0;:&lt;/b&gt; %1. Quittez-les et nettoyez à nouveau pour les inclure.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; N’importe quel fichier pouvait être utilisé&#xa0;: tous ont été laissés en place.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln fichier ignoré&lt;/b&gt; car il était utilisé ou protégé. Quittez les apps qui l’utilisent et relancez l’analyse pour le supprimer.</numerusform>
            <numerusform>&lt;b&gt;%Ln fichiers ignorés&lt;/b&gt; car ils étaient utilisés ou protégés. Quittez les apps qui les utilisent et relancez l’analyse pour les supprimer.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>Déplacé dans la Corbeille. Ce que contenait déjà la Corbeille est supprimé définitivement.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>Déplacé dans la Corbeille. Vous pouvez encore tout restaurer.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>déplacés dans la Corbeille</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>et %Ln autre élément</numerusform>
            <numerusform>et %Ln autres éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>utilisé</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Dernière ouverture</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>Carte de l’espace</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>Trouvez ce qui prend de la place</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>Les gros fichiers de votre dossier de départ. Vous décidez de ce qui part.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>Rechercher les gros fichiers</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Gros fichiers</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>Les plus gros pour l’instant</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>Recherche de gros fichiers…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisés</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Afficher dans le %1</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>Dossier de départ · plus de %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>Aucun fichier de plus de %1 dans votre dossier de départ.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>Aucun fichier ne correspond.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; sélectionnés sur %3 · %n fichier</numerusform>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; sélectionnés sur %3 · %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la Corbeille</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>Déplacement des fichiers dans la Corbeille…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>Inutilisés depuis %n+ mois</numerusform>
            <numerusform>Inutilisés depuis %n+ mois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>«&#xa0;%1&#xa0;» est presque plein. Lancez l’analyse intelligente pour libérer de l’espace.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane a été mis à jour vers la version %1.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane est déjà ouvert mais ne répond pas. Quittez-le et réessayez.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Impossible de lancer Dustvane&#xa0;: la vérification qui l’empêche de s’exécuter deux fois n’a pas pu être mise en place.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>Une autre action sur les données système est encore en cours. Réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>Un nettoyage est déjà en cours. Nettoyez à nouveau une fois son rapport affiché.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>À propos de Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher les mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Quitter Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Rechercher les gros fichiers</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Carte de l’espace</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Données système</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Réduire/agrandir</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Tout ramener au premier plan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Passer en plein écran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Site web de Dustvane</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Une mise à jour est disponible</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>La version %1 est disponible. Vous avez la %2.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossible de rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Vérifiez votre connexion Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>La mise à jour est prête</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>La version %1 a été téléchargée et vérifiée.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Dustvane va se fermer pour l’installer.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>Vous pourrez l’installer une fois le nettoyage terminé.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>Vous pourrez l’installer une fois l’action sur les données système terminée.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>Faites glisser Dustvane vers Applications dans la fenêtre qui s’ouvre pour remplacer cette version.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>La nouvelle version s’ouvre dans votre installateur de paquets. Dustvane se ferme pour pouvoir être remplacé.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>La version %1 est installée.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>La suppression définitive est activée. Ces fichiers ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>Nettoyer %1&#x202f;?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>Nettoyer et supprimer</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Laisser Dustvane actif&#x202f;?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>Dustvane peut rester dans la zone de notification quand vous fermez la fenêtre&#xa0;: les analyses planifiées et les alertes d’espace faible continuent de fonctionner. Vous pouvez le rouvrir depuis son icône.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Mémoriser mon choix</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>Vous pouvez modifier ce choix dans les Réglages.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>Continuer en arrière-plan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>Vider la Corbeille est irréversible. Tout le reste va dans la Corbeille.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>Tout sera placé dans la Corbeille&#xa0;: vous pourrez le restaurer plus tard.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>Impossible d’afficher %1 dans le %2</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>Analysé %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>État du disque</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>Fichiers système protégés</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>Libéré ce mois-ci</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Analyse planifiée</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>libres sur %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 prêts à être nettoyés</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>Votre disque de démarrage est presque plein</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>Gardez votre disque en forme</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 purgeables</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>Apps, documents et système</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>Récupérable</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>Jamais analysé</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Dernière analyse</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>Recommandations principales</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>Ce que l’analyse intelligente examine</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>Disque de démarrage</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>Corbeille (tous les lecteurs)</translation>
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
        <translation>3 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 mois</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>Toujours demander</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>Rester dans la zone de notification</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Quitter Dustvane</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>Choisissez un dossier à exclure</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>Recommandé. Désactivez pour supprimer les fichiers définitivement.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>Taille des gros fichiers</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>Considérer les fichiers comme anciens après</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>Utilisé par le filtre «&#xa0;Inutilisés&#xa0;».</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Démarrer avec Windows</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>Lance Dustvane en arrière-plan pour que les analyses planifiées puissent s’exécuter.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Analyse planifiée</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>Analyse au démarrage de Dustvane si la dernière analyse date de plus longtemps. Ne nettoie jamais de lui-même.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>Alertes d’espace faible</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>Prévenir quand l’espace libre passe sous 10 %.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>Afficher Dustvane dans la barre des menus</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>Fermer la fenêtre laisse Dustvane actif à cet endroit&#xa0;: les analyses planifiées et les alertes d’espace faible continuent de fonctionner.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>À la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>Dans la zone de notification, Dustvane reste actif&#xa0;: les analyses planifiées et les alertes d’espace faible continuent de fonctionner.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane n’a pas pu redémarrer. La nouvelle langue s’appliquera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>Suivre le système, ou toujours utiliser le thème clair ou sombre.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Dustvane redémarre pour changer de langue.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>Ne jamais toucher</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Dossiers et motifs que Dustvane ignore toujours.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>Emplacements système protégés</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — toujours ignorés.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>Apps protégées</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — leurs données ne sont jamais nettoyées. Les caches des apps ouvertes et les fichiers ouverts sont aussi ignorés.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>Ouvrir les journaux</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>Autorisations et informations</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>Chaque nettoyage écrit un journal consultable. Dustvane recherche les mises à jour au démarrage.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Réglages</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Nécessaire pour nettoyer le cache de Safari et la Corbeille.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>Accès administrateur</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane s’exécute en tant qu’administrateur et peut nettoyer les fichiers de Windows Update.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>Redémarrer en administrateur</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Nécessaire uniquement pour nettoyer les restes de Windows Update.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Impossible de faire démarrer Dustvane à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Impossible d’empêcher Dustvane de démarrer à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>Dustvane pourra redémarrer une fois la tâche en cours terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>Placer les éléments dans la Corbeille</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>Les fichiers plus gros apparaissent dans la Carte de l’espace.</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>Afficher Dustvane dans le tableau de bord</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Carte de l’espace</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Données système</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%1 disponibles sur %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Développer la barre latérale</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Réduire la barre latérale</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>Rien à déplacer</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1 placé dans la Corbeille</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1 placé dans la Corbeille, %2 n’a pas pu être déplacé</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>Aucun instantané local à supprimer</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>Les instantanés n’ont pas été supprimés</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>%1 instantané(s) sur %2 supprimé(s)</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>Échec du nettoyage du simulateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>1 appareil de simulateur indisponible supprimé</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>%1 appareils de simulateur indisponibles supprimés</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>Aucun appareil de simulateur indisponible — rien à supprimer</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode n’est pas installé</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la Corbeille</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>Supprimer les instantanés</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>Supprimer les indisponibles</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>Nettoyer dans Nettoyage</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Ouvrir Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Instantanés locaux Time Machine</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Instantanés horaires que macOS conserve sur ce disque jusqu’à ce que Time Machine puisse joindre son disque de sauvegarde. macOS les libère quand l’espace manque&#x202f;; les supprimer maintenant est sans risque, mais vous perdez ces points de restauration.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>Sauvegardes d’iPhone et d’iPad</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Sauvegardes d’appareils effectuées par le Finder. Supprimez les anciennes depuis le Finder (Général → Gérer les sauvegardes) dès qu’une sauvegarde plus récente ou iCloud existe.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Prise en charge des appareils Xcode</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Symboles de débogage que Xcode copie depuis chaque version d’iOS, watchOS et tvOS que vous avez connectée. Xcode les recopie à la prochaine connexion de l’appareil.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>Appareils du simulateur iOS</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>Appareils du simulateur et données de leurs apps. Supprimer les appareils indisponibles (pour des runtimes que vous n’avez plus) est sans risque.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>Runtimes et caches du simulateur</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Runtimes de simulateur iOS, watchOS et visionOS téléchargés par Xcode, avec leurs caches partagés. Supprimez ceux que vous n’utilisez pas dans Xcode › Réglages › Composants.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>Caches de vos apps</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>Caches que les apps conservent dans votre dossier Bibliothèque. Ceux qui sont sûrs peuvent être nettoyés depuis Nettoyage.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>Dossiers masqués de votre dossier de départ</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>Caches, réglages et installations que les outils de développement et les apps conservent dans des dossiers masqués comme .cache, .npm et .nvm. Les caches peuvent être vidés sans risque&#x202f;; gardez les outils installés.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Archives Xcode</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>Compilations archivées pour la distribution. Gardez celles dont vous pourriez avoir besoin pour symboliser des rapports de plantage.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Image disque Docker</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Le disque virtuel qui contient les images et les conteneurs de Docker. Réduisez-le avec «&#xa0;docker system prune&#xa0;» ou dans les réglages de Docker Desktop.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Pièces jointes de Mail</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>Pièces jointes enregistrées par Mail après leur ouverture. Les originaux restent dans votre boîte aux lettres.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>Pièces jointes de Messages</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>Photos, vidéos et fichiers de vos conversations. Supprimez les plus volumineux depuis Messages (Réglages → Général → Stockage) pour garder des conversations cohérentes.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>Caches du système</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>Caches partagés par tous les utilisateurs et les services système. macOS les réduit lui-même.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>Journaux et diagnostics du système</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>Journaux unifiés et rapports de diagnostic. macOS les fait tourner et les supprime automatiquement.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>Mémoire virtuelle et image de veille</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>Fichiers d’échange et image de mise en veille prolongée. Ils grossissent et diminuent avec l’utilisation de la mémoire et sont réinitialisés au redémarrage.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>Ressources et mises à jour de macOS</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>Ressources système téléchargées (polices, dictionnaires, modèles de langue et d’IA) et mises à jour logicielles en attente.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>Autres données de Bibliothèque</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>Tout le reste de votre dossier Bibliothèque&#xa0;: préférences, trousseaux, journaux et données des services système.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>Bases de données système et fichiers temporaires</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>Bases de données et dossiers temporaires par app utilisés par les services de macOS. macOS les gère.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>Données et conteneurs des apps</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>Réglages, bases de données et fichiers que les apps conservent pour vous. Supprimez les données d’une app en la désinstallant ou depuis l’app elle-même.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 instantané</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 instantanés</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 appareil</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 appareils</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 mène à un emplacement protégé et n’a pas été touché</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 mène à un autre dossier et n’a pas été touché</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>Les éléments correspondant à vos exclusions n’ont pas été touchés</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>Les éléments ouverts dans une app n’ont pas été touchés</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>Vérifier dans le %1</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Nécessite l’accès complet au disque</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS va supprimer les instantanés locaux Time Machine de ce disque. Vos sauvegardes Time Machine sur d’autres disques ne sont pas concernées. macOS vous demandera votre mot de passe d’administrateur.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>Les appareils du simulateur dont le runtime iOS n’est plus installé seront supprimés, avec leurs apps et leurs données.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 seront placés dans la Corbeille. Xcode les recrée quand vous reconnectez un appareil.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Données système</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>Découvrez ce que contiennent les Données système</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>Instantanés, sauvegardes, fichiers de développement, caches et plus encore.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>Analyser les données système</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>Mesure des données système…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir Réglages Système</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>Vous pouvez récupérer</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>Géré par macOS</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;Pourquoi les réglages Stockage affichent un chiffre plus élevé&lt;/b&gt;&lt;br&gt;macOS calcule les Données système comme tout ce qui reste sur le disque après les Apps, les Documents, les Photos et ses autres catégories. Ce reste comprend aussi ce qu’aucune app ne peut mesurer&#xa0;: l’index Spotlight, les instantanés APFS, l’espace purgeable et les fichiers système réservés à root. Sans l’accès complet au disque, Dustvane ne voit pas non plus les dossiers protégés&#xa0;: son total est donc inférieur à celui de macOS.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>mesurés dans les Données système · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; sur lesquels vous pouvez agir</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Les plus gros&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1&#x202f;?</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Nécessite un administrateur</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Géré par le système</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Réduire/agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Ouvrir Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Rechercher les gros fichiers</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 libres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Quitter Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Impossible de lire les informations de mise à jour.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>Impossible d’enregistrer la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>La mise à jour ne se trouve pas sur le serveur de Dustvane.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>La mise à jour n’a pas la taille attendue.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Impossible de télécharger la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>Impossible de lire la mise à jour.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>La mise à jour ne correspond pas à la somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>Impossible d’ouvrir la mise à jour.</translation>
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
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
</context>
</TS>
