<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>Gestores de contraseñas, métodos de entrada, agentes de seguridad y de gestión de dispositivos, VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>No se pudieron comprobar los archivos abiertos: falta lsof</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>No se pudieron comprobar los archivos abiertos: lsof no terminó a tiempo</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>No se pudieron comprobar los archivos abiertos: lsof falló con el código de salida %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>Se restauró %Ln archivo</numerusform>
            <numerusform>Se restauraron %Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>Son resultados de muestra: no se ha cambiado nada en el disco</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>No se puede deshacer mientras se mueven archivos a la %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n archivo (%1) movido a la Papelera</numerusform>
            <numerusform>%n archivos (%1) movidos a la Papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n en uso, omitido</numerusform>
            <numerusform> · %n en uso, omitidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>Archivos provisionales que las apps y el sistema crean mientras trabajan. Dejan de ser necesarios al cerrar la app.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>Cachés de apps</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>Datos que las apps guardan para cargar más rápido. Las apps los vuelven a crear automáticamente cuando los necesitan.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>Cachés del navegador</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>Imágenes, scripts y páginas en caché. Los inicios de sesión, el historial, los marcadores y las contraseñas nunca se tocan.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>Registros e informes de fallos</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>Registros de diagnóstico e informes de fallos. Solo son útiles para investigar un problema reciente.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>Caché de Vista rápida</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>Imágenes de previsualización de tus archivos. Se vuelven a generar la próxima vez que abras una carpeta.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>Miniaturas de Vista rápida</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>Instaladores antiguos</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>Imágenes de disco y paquetes de instalación de tu carpeta Descargas. Revísalos por si aún necesitas algún instalador.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>Cachés de desarrollo</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>Cachés de gestores de paquetes y resultados de compilación. Eliminarlos es seguro, pero la próxima compilación o instalación será más lenta.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Cachés del simulador</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>Elementos que ya has eliminado. Vaciarla no se puede deshacer.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanente</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>eliminar permanentemente</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 se está ejecutando</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>No queda nada por limpiar. Vuelve a analizar cuando quieras.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>Algunas carpetas requieren acceso total al disco.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>Algunas carpetas pueden requerir acceso total al disco.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>Estos archivos requieren permisos de administrador.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>Algunas carpetas requieren permisos de administrador.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 está abierto. Ciérralo para incluir su caché.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 están abiertos. Ciérralos para incluir sus cachés.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Elementos más grandes</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Mostrar %1 más</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Aún no se ha analizado nada</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>Encuentra cachés, archivos temporales y restos.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>Iniciar análisis inteligente</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>Elementos revisados</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpiando</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Limpieza completada</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrados</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Requiere acceso total al disco</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Requiere administrador</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>Seleccionar recomendados</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>Se pueden limpiar %1</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>LIMPIEZA SEGURA</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>REVISAR ANTES DE LIMPIAR</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>NO SE PUEDE DESHACER</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>se eliminarán definitivamente</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · algunos requieren permisos de administrador</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; seleccionados%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>Limpiar %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>Disponible antes</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>Disponible ahora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;Algunos archivos necesitan permisos de administrador.&lt;/b&gt; Reinicia Dustvane como administrador y vuelve a limpiar para eliminarlos.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>No se eliminó nada.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>Los elementos se eliminaron definitivamente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;Se dejaron las cachés de apps en ejecución:&lt;/b&gt; %1. Ciérralas y vuelve a limpiar para incluirlas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; Cualquier archivo podía estar en uso, así que todos se dejaron donde estaban.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln archivo omitido&lt;/b&gt; porque estaba en uso o protegido. Cierra las apps que lo usan y vuelve a analizar para eliminarlo.</numerusform>
            <numerusform>&lt;b&gt;%Ln archivos omitidos&lt;/b&gt; porque estaban en uso o protegidos. Cierra las apps que los usan y vuelve a analizar para eliminarlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>y %Ln elemento más</numerusform>
            <numerusform>y %Ln elementos más</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>Movido a la Papelera. Lo que ya había en la Papelera se eliminó definitivamente.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>Movido a la Papelera. Aún puedes restaurar cualquier cosa.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>se moverán a la Papelera</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>usado</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Última apertura</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionado</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espacio</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>Descubre qué ocupa espacio</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>Archivos grandes de tu carpeta de inicio. Tú decides qué se va.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>Buscar archivos grandes</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>Los más grandes hasta ahora</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>Buscando archivos grandes…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>Carpeta de inicio · más de %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>No hay archivos de más de %1 en tu carpeta de inicio.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>Ningún archivo coincide.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; seleccionados de %3 · %n archivo</numerusform>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; seleccionados de %3 · %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>Sin usar %n+ mes</numerusform>
            <numerusform>Sin usar %n+ meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>Moviendo archivos a la Papelera…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>«%1» está casi lleno. Ejecuta el análisis inteligente para liberar espacio.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane se ha actualizado a la versión %1.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane ya se está ejecutando, pero no responde. Ciérralo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane no puede iniciarse: no se pudo preparar la comprobación que evita que se ejecute dos veces.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>Todavía se está realizando otra acción de Datos del sistema. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>Ya hay una limpieza en curso. Vuelve a limpiar cuando se muestre su informe.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>Acerca de Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Salir de Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Buscar archivos grandes</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espacio</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Datos del sistema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Traer todo al frente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Entrar en pantalla completa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Sitio web de Dustvane</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane está actualizado</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Hay una actualización disponible</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>La versión %1 está disponible. Tienes la %2.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>No se pudo buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a Internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>La actualización está lista</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>La versión %1 se ha descargado y verificado.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Dustvane se cerrará para instalarla.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>Podrás instalarla cuando termine la limpieza.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>Podrás instalarla cuando termine la acción de Datos del sistema.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>Arrastra Dustvane a Aplicaciones en la ventana que se abre para sustituir esta versión.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>La nueva versión se abre en el instalador de paquetes. Dustvane se cierra para que pueda sustituirse.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>Está instalada la versión %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>La eliminación permanente está activada. Estos archivos no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>¿Limpiar %1?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>Limpiar y eliminar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>¿Mantener Dustvane en funcionamiento?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>Dustvane puede seguir en la bandeja del sistema al cerrar la ventana, así que los análisis programados y los avisos de poco espacio siguen activos. Puedes volver a abrirlo desde el icono de la bandeja.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Recordar mi elección</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>Puedes cambiarlo en Ajustes.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>Dejar en la bandeja</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>No se ha podido abrir %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>No se ha podido mostrar %1 en %2</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>Vaciar la Papelera no se puede deshacer. Todo lo demás va a la Papelera.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>Todo se moverá a la Papelera, así que podrás recuperarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>Analizado %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Estado del disco</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>Archivos del sistema protegidos</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>Liberado este mes</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Análisis programado</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>libres de %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 listos para limpiar</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>Tu disco de arranque está casi lleno</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>Mantén tu disco en forma</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 purgable</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>Apps, documentos y sistema</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>Recuperable</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>Nunca analizado</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Último análisis</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>Principales recomendaciones</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>Qué revisa el análisis inteligente</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>el gestor de archivos</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>Disco de arranque</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>Papelera de reciclaje (todas las unidades)</translation>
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
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>Preguntar siempre</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>Seguir en la bandeja</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Salir de Dustvane</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>Elige una carpeta para excluir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>Recomendado. Desactívalo para eliminar los archivos de forma permanente.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>Tamaño de archivo grande</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>Considerar antiguos los archivos tras</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>Lo usa el filtro «Sin usar».</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>Abre Dustvane en segundo plano para que puedan hacerse los análisis programados.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Análisis programado</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>Analiza al abrir Dustvane si el último análisis es más antiguo que esto. Nunca limpia por su cuenta.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>Avisos de poco espacio</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>Avisar cuando el espacio libre baje del 10 %.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>Mostrar Dustvane en la barra de menús</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>Al cerrar la ventana, Dustvane sigue funcionando ahí, así que los análisis programados y los avisos de poco espacio siguen activos.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>Al cerrar la ventana</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>En la bandeja, Dustvane sigue funcionando, así que los análisis programados y los avisos de poco espacio siguen activos.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>Predeterminado del sistema (%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane no ha podido reiniciarse. El nuevo idioma se aplicará la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>Seguir al sistema o usar siempre claro u oscuro.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Dustvane se reinicia para cambiar de idioma.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>No tocar nunca</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Carpetas y patrones que Dustvane omite siempre.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>Ubicaciones del sistema protegidas</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1: siempre se omiten.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>Apps protegidas</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1: sus datos nunca se limpian. También se omiten las cachés de las apps abiertas y los archivos en uso.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>Abrir registros</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>Permisos e información</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>Cada limpieza escribe un registro que puedes revisar. Dustvane busca actualizaciones al abrirse.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Necesario para limpiar la caché de Safari y la Papelera.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>Acceso de administrador</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane se está ejecutando como administrador y puede limpiar los archivos de Windows Update.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>Reiniciar como administrador</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Solo es necesario para limpiar los restos de Windows Update.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>No se ha podido configurar Dustvane para que se abra al iniciar sesión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>No se ha podido evitar que Dustvane se abra al iniciar sesión.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>Dustvane podrá reiniciarse cuando termine la tarea en curso.</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>Los archivos mayores que esto aparecen en el Mapa de espacio.</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>Mostrar Dustvane en el panel</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>Mover los elementos a la Papelera</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espacio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Datos del sistema</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%1 disponibles de %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Expandir la barra lateral</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Contraer la barra lateral</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>No se ha podido abrir %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>No hay nada que mover</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>Se ha movido %1 a la Papelera</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>Se ha movido %1 a la Papelera; %2 no se ha podido mover</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>No hay instantáneas locales que eliminar</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>No se han eliminado las instantáneas</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>Se han eliminado %1 de %2 instantáneas</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>Error en la limpieza del simulador: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>Se ha eliminado 1 dispositivo de simulador no disponible</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>Se han eliminado %1 dispositivos de simulador no disponibles</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>No hay dispositivos de simulador no disponibles: nada que eliminar</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode no está instalado</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>Eliminar instantáneas</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>Eliminar los no disponibles</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>Limpiar en Limpieza</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Abrir Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Instantáneas locales de Time Machine</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Instantáneas horarias que macOS guarda en este disco hasta que Time Machine puede acceder a su disco de copia de seguridad. macOS las libera cuando falta espacio; eliminarlas ahora es seguro, pero perderás esos puntos de restauración.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>Copias de seguridad de iPhone y iPad</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Copias de seguridad de dispositivos hechas con el Finder. Elimina las antiguas desde el Finder (General → Gestionar copias de seguridad) cuando exista una más reciente o en iCloud.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Compatibilidad de dispositivos de Xcode</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Símbolos de depuración que Xcode copia de cada versión de iOS, watchOS y tvOS que has conectado. Xcode los vuelve a copiar la próxima vez que conectes ese dispositivo.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>Dispositivos del simulador de iOS</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>Dispositivos del simulador y los datos de sus apps. Eliminar los dispositivos no disponibles (de runtimes que ya no tienes) es seguro.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>Runtimes y cachés del simulador</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Runtimes de simulador de iOS, watchOS y visionOS que Xcode ha descargado, más sus cachés compartidas. Elimina los que no uses en Xcode › Ajustes › Componentes.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>Cachés de tus apps</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>Cachés que las apps guardan en tu carpeta Librería. Las seguras se pueden limpiar desde Limpieza.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>Carpetas ocultas en tu carpeta de inicio</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>Cachés, ajustes e instalaciones que las herramientas de desarrollo y las apps guardan en carpetas ocultas como .cache, .npm y .nvm. Las cachés se pueden borrar sin riesgo; conserva las herramientas instaladas.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Archivos de Xcode</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>Compilaciones que has archivado para distribuirlas. Conserva las que puedas necesitar para simbolizar informes de fallos.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Imagen de disco de Docker</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>El disco virtual que contiene las imágenes y los contenedores de Docker. Redúcelo con «docker system prune» o desde los ajustes de Docker Desktop.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Adjuntos de Mail</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>Adjuntos que Mail ha guardado después de que los abrieras. Los originales siguen en tu buzón.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>Adjuntos de Mensajes</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>Fotos, vídeos y archivos de tus conversaciones. Elimina los grandes desde Mensajes (Ajustes → General → Almacenamiento) para que los chats sigan completos.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>Cachés del sistema</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>Cachés compartidas por todos los usuarios y los servicios del sistema. macOS las recorta por sí mismo.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>Registros y diagnósticos del sistema</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>Registros unificados e informes de diagnóstico. macOS los rota y elimina automáticamente.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>Memoria virtual e imagen de reposo</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>Archivos de intercambio y la imagen de hibernación. Crecen y se reducen con el uso de memoria y se restablecen al reiniciar.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>Recursos y actualizaciones de macOS</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>Recursos del sistema descargados (tipos de letra, diccionarios, modelos de idioma y de IA) y actualizaciones de software preparadas.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>Otros datos de Librería</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>Todo lo demás de tu carpeta Librería: preferencias, llaveros, registros y datos de servicios del sistema.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>Bases de datos del sistema y archivos temporales</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>Bases de datos y carpetas temporales de cada app que usan los servicios de macOS. macOS se encarga de ellas.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>Datos y contenedores de apps</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>Ajustes, bases de datos y archivos que las apps guardan para ti. Elimina los datos de una app desinstalándola o desde la propia app.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 instantánea</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 instantáneas</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 dispositivo</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 lleva a una ubicación protegida y no se ha tocado</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 lleva a otra carpeta y no se ha tocado</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>Los elementos que coinciden con tus exclusiones no se han tocado</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>Los elementos abiertos en una app no se han tocado</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>Revisar en %1</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Requiere acceso total al disco</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS eliminará las instantáneas locales de Time Machine de este disco. Tus copias de Time Machine en otras unidades no se verán afectadas. macOS te pedirá la contraseña de administrador.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>Se eliminarán los dispositivos del simulador cuyo runtime de iOS ya no está instalado, junto con sus apps y datos.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>Se moverán %1 a la Papelera. Xcode los vuelve a crear cuando conectes de nuevo un dispositivo.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Datos del sistema</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>Descubre qué hay en Datos del sistema</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>Instantáneas, copias de seguridad, archivos de desarrollo, cachés y más.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>Analizar datos del sistema</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>Midiendo datos del sistema…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>medido</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>Puedes recuperar</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>Gestionado por macOS</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;Por qué Ajustes de almacenamiento muestra una cifra mayor&lt;/b&gt;&lt;br&gt;macOS calcula Datos del sistema como todo lo que queda en el disco después de Apps, Documentos, Fotos y sus demás categorías. Ese resto incluye también cosas que ninguna app puede medir: el índice de Spotlight, las instantáneas APFS, el espacio purgable y los archivos del sistema reservados a root. Sin acceso total al disco, Dustvane tampoco ve las carpetas protegidas, así que su total es menor que el que indica macOS.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>medidos en Datos del sistema · puedes actuar sobre &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trabajando…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Más grandes: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>¿%1?</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Gestionado por el sistema</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Requiere administrador</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Abrir Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Buscar archivos grandes</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 libres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Salir de Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se ha podido leer la información de la actualización.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>No se ha podido guardar la actualización: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>La actualización no está en el servidor de Dustvane.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>La actualización tiene un tamaño inesperado.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>No se ha podido descargar la actualización: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>No se ha podido leer la actualización.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>La actualización no coincide con la suma de verificación publicada.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>No se ha podido abrir la actualización.</translation>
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
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
</context>
</TS>
