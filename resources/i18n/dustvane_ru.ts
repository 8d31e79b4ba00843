<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>Менеджеры паролей, методы ввода, агенты безопасности и управления устройствами, VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>Не удалось проверить открытые файлы: lsof не найден</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>Не удалось проверить открытые файлы: lsof не завершился вовремя</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>Не удалось проверить открытые файлы: lsof завершился с ошибкой, код выхода %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>Восстановлен %Ln файл</numerusform>
            <numerusform>Восстановлено %Ln файла</numerusform>
            <numerusform>Восстановлено %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>Это примерные результаты: на диске ничего не изменено</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>Нельзя отменить, пока файлы перемещаются в раздел «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n файл (%1) перемещён в Корзину</numerusform>
            <numerusform>%n файла (%1) перемещены в Корзину</numerusform>
            <numerusform>%n файлов (%1) перемещено в Корзину</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n файл используется и пропущен</numerusform>
            <numerusform> · %n файла используются и пропущены</numerusform>
            <numerusform> · %n файлов используются и пропущены</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>Временные файлы</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>Черновые файлы, которые приложения и система создают во время работы. После закрытия приложения они не нужны.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>Кэши приложений</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>Данные, которые приложения хранят для быстрой загрузки. Приложения автоматически создадут их заново, когда они понадобятся.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>Кэши браузеров</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>Кэшированные изображения, скрипты и страницы. Данные входа, история, закладки и пароли не затрагиваются.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>Журналы и отчёты о сбоях</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>Журналы диагностики и отчёты о сбоях. Полезны только при разборе недавней проблемы.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>Кэш быстрого просмотра</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>Миниатюры ваших файлов. Они создаются заново, когда вы в следующий раз откроете папку.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>Миниатюры быстрого просмотра</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>Старые установщики</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>Образы дисков и установочные пакеты в папке «Загрузки». Проверьте, не нужен ли вам ещё какой-нибудь установщик.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>Кэши разработчика</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>Кэши менеджеров пакетов и результаты сборки. Удалять их безопасно, но следующая сборка или установка пройдёт медленнее.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Кэши симулятора</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>Объекты, которые вы уже удалили. Очистку нельзя отменить.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Безопасно</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Безвозвратно</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>удалить безвозвратно</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>Запущено приложение %1</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>Очищать больше нечего. Сканируйте снова в любое время.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>Для некоторых папок нужен полный доступ к диску.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>Для некоторых папок может потребоваться полный доступ к диску.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть Системные настройки</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>Для этих файлов нужны права администратора.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>Для некоторых папок нужны права администратора.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>Приложение %1 открыто. Завершите его, чтобы включить его кэш.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>Открыты приложения %1. Завершите их, чтобы включить их кэши.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Самые большие объекты</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Показать ещё %1</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Сканирование ещё не выполнялось</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>Поиск кэшей, временных файлов и остатков.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>Начать умное сканирование</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>Проверено объектов</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Очистка завершена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>found</source>
        <translation>найдено</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Нужен полный доступ к диску</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Нужны права администратора</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>Выбрать рекомендуемые</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>Можно очистить %1</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>БЕЗОПАСНО ОЧИЩАТЬ</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>ПРОВЕРЬТЕ ПЕРЕД ОЧИСТКОЙ</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>НЕОБРАТИМО</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>удаляются безвозвратно</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · для некоторых нужны права администратора</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>Выбрано: &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>Очистить %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>из %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>Было свободно</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>Свободно сейчас</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;Для некоторых файлов нужны права администратора.&lt;/b&gt; Перезапустите Dustvane от имени администратора и повторите очистку, чтобы удалить их.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Открыть журнал</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>Объекты удалены безвозвратно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;Кэши запущенных приложений не тронуты:&lt;/b&gt; %1. Закройте их и повторите очистку, чтобы включить их.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; Любой файл мог использоваться, поэтому все файлы остались на месте.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;Пропущен %Ln файл&lt;/b&gt;: он использовался или защищён. Закройте приложения, которые его используют, и повторите сканирование, чтобы удалить его.</numerusform>
            <numerusform>&lt;b&gt;Пропущено %Ln файла&lt;/b&gt;: они использовались или защищены. Закройте приложения, которые их используют, и повторите сканирование, чтобы удалить их.</numerusform>
            <numerusform>&lt;b&gt;Пропущено %Ln файлов&lt;/b&gt;: они использовались или защищены. Закройте приложения, которые их используют, и повторите сканирование, чтобы удалить их.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln объект</numerusform>
            <numerusform>%Ln объекта</numerusform>
            <numerusform>%Ln объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>и ещё %Ln объект</numerusform>
            <numerusform>и ещё %Ln объекта</numerusform>
            <numerusform>и ещё %Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>Перемещено в Корзину. Прежнее содержимое Корзины удалено безвозвратно.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>Перемещено в Корзину. Всё ещё можно восстановить.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>перемещаются в Корзину</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>занято</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Последнее открытие</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не выбрано</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>Карта диска</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>Найдите, что занимает место</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>Большие файлы в вашей папке пользователя. Что удалить, решаете вы.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>Найти большие файлы</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Найдено больших файлов</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>Самые большие на данный момент</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>Поиск больших файлов…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Неиспользуемые</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>Папка пользователя · больше %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>В папке пользователя нет файлов больше %1.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>Нет подходящих файлов.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>Выбрано &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; из %3 · %n файл</numerusform>
            <numerusform>Выбрано &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; из %3 · %n файла</numerusform>
            <numerusform>Выбрано &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; из %3 · %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>Не открывались %n+ месяц</numerusform>
            <numerusform>Не открывались %n+ месяца</numerusform>
            <numerusform>Не открывались %n+ месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>Перемещение файлов в Корзину…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>Диск «%1» почти заполнен. Запустите умное сканирование, чтобы освободить место.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane обновлён до версии %1.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane уже запущен, но не отвечает. Завершите его и повторите попытку.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Не удаётся запустить Dustvane: не удалось настроить проверку, которая не даёт ему запуститься дважды.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>Другое действие с системными данными ещё выполняется. Повторите, когда оно завершится.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>Очистка уже идёт. Запустите очистку снова, когда появится её отчёт.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>О программе Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Завершить Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Найти большие файлы</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Карта диска</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Системные данные</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Изменить масштаб</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Все окна — на передний план</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Показать боковую панель</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Войти в полноэкранный режим</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Сайт Dustvane</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Установлена последняя версия Dustvane</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>Версия %1 — последняя.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Доступна версия %1. У вас установлена %2.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>Обновление готово</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>Версия %1 загружена и проверена.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Для установки Dustvane завершит работу.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>Его можно будет установить после завершения очистки.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>Его можно будет установить после завершения действия с системными данными.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>Установка обновления…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>Перетяните Dustvane в папку «Программы» в открывшемся окне, чтобы заменить эту версию.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>Новая версия откроется в установщике пакетов. Dustvane завершит работу, чтобы его можно было заменить.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>Установлена версия %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>Включено безвозвратное удаление. Эти файлы нельзя будет восстановить.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>Очистить %1?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>Очистить и удалить</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Оставить Dustvane запущенным?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>После закрытия окна Dustvane может остаться в системном трее, и сканирование по расписанию и предупреждения о нехватке места будут действовать. Открыть его снова можно значком в трее.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запомнить выбор</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>Это можно изменить в настройках.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>Оставить в трее</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>Не удалось показать %1 в %2</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>Очистку Корзины нельзя отменить. Всё остальное будет перемещено в Корзину.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>Всё будет перемещено в Корзину, так что потом это можно восстановить.</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>Последнее сканирование: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Состояние диска</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>Системные файлы защищены</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>Освобождено за месяц</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Сканирование по расписанию</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>свободно из %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>Можно очистить %1</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>Загрузочный диск почти заполнен</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>Держите диск в порядке</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>очищаемо: %1</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>Приложения, файлы, система</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>Можно освободить</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>Ещё не сканировалось</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Последнее сканирование</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>Главные рекомендации</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>Что проверяет умное сканирование</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>файловом менеджере</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>Загрузочный диск</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>Корзина (все диски)</translation>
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
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 месяцев</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 месяца</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>Спрашивать каждый раз</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>Работать в трее</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Завершить Dustvane</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>Выберите папку для исключения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>Рекомендуется. Выключите, чтобы удалять файлы безвозвратно.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>Размер больших файлов</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>Считать файлы старыми через</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>Используется фильтром «Неиспользуемые».</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Открывать при входе</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Запускать вместе с Windows</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>Запускает Dustvane в фоне, чтобы выполнялось сканирование по расписанию.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Автоматизация</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Сканирование по расписанию</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>Сканирует при запуске Dustvane, если последнее сканирование старше этого срока. Никогда не очищает сам.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>Предупреждения о нехватке места</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>Предупреждать, когда свободного места меньше 10 %.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>Показывать Dustvane в строке меню</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>После закрытия окна Dustvane продолжит работать там, и сканирование по расписанию и предупреждения о нехватке места будут действовать.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>При закрытии окна</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>В трее Dustvane продолжает работать, и сканирование по расписанию и предупреждения о нехватке места будут действовать.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>Как в системе (%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Не удалось перезапустить Dustvane. Новый язык будет применён при следующем запуске.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>Как в системе или всегда светлая либо тёмная.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Для смены языка Dustvane перезапускается.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>Никогда не трогать</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Папки и шаблоны, которые Dustvane всегда пропускает.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Исключения</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>Защищённые системные расположения</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — всегда пропускаются.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>Защищённые приложения</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — их данные никогда не очищаются. Кэши запущенных приложений и открытые файлы тоже пропускаются.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>Открыть журналы</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>Разрешения и сведения</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>Каждая очистка записывается в журнал, который можно просмотреть. Dustvane проверяет обновления при запуске.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Полный доступ к диску</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Нужен для очистки кэша Safari и Корзины.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>Права администратора</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane запущен от имени администратора и может очищать файлы Центра обновления Windows.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Предоставлен</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>Перезапустить от администратора</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Нужны только для очистки остатков Центра обновления Windows.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Не удалось настроить запуск Dustvane при входе.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Не удалось отключить запуск Dustvane при входе.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>Dustvane можно будет перезапустить после завершения текущей задачи.</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>Файлы больше этого размера попадают в раздел «Карта диска».</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>Показывать Dustvane на панели</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>Перемещать объекты в Корзину</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Карта диска</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Системные данные</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>Доступно %1 из %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>Свободно %1</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Развернуть боковую панель</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Свернуть боковую панель</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>Нечего перемещать</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 объект</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Объектов: %1</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1 перемещено в Корзину</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1 перемещено в Корзину, %2 переместить не удалось</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>Нет локальных снимков для удаления</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>Снимки не удалены</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>Удалено снимков: %1 из %2</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>Не удалось выполнить очистку симулятора: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>Удалено 1 недоступное устройство симулятора</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>Удалено недоступных устройств симулятора: %1</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>Недоступных устройств симулятора нет — удалять нечего</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode не установлен</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>Удалить снимки</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>Удалить недоступные</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>Очистить в разделе «Очистка»</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Открыть Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Локальные снимки Time Machine</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Ежечасные снимки, которые macOS хранит на этом диске, пока Time Machine не получит доступ к диску резервного копирования. macOS освобождает их при нехватке места; удалить их сейчас безопасно, но эти точки восстановления будут потеряны.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>Резервные копии iPhone и iPad</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Резервные копии устройств, созданные в Finder. Удалите старые в Finder («Основные» → «Управлять резервными копиями»), когда появится более новая копия или копия в iCloud.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Поддержка устройств Xcode</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Отладочные символы, которые Xcode копирует с каждой подключённой версии iOS, watchOS и tvOS. Xcode скопирует их снова при следующем подключении устройства.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>Устройства симулятора iOS</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>Устройства симулятора и данные их приложений. Удалять недоступные устройства (для сред выполнения, которых у вас больше нет) безопасно.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>Среды выполнения и кэши симулятора</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Среды выполнения симулятора iOS, watchOS и visionOS, загруженные Xcode, и их общие кэши. Удалите неиспользуемые в Xcode › Настройки › Компоненты.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>Кэши ваших приложений</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>Кэши, которые приложения хранят в папке «Библиотеки». Безопасные можно очистить в разделе «Очистка».</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>Скрытые папки в вашей папке пользователя</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>Кэши, настройки и установленные файлы, которые инструменты разработчика и приложения хранят в скрытых папках, например .cache, .npm и .nvm. Кэши можно безопасно очистить; установленные инструменты лучше оставить.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Архивы Xcode</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>Сборки, заархивированные для распространения. Оставьте те, что могут понадобиться для символизации отчётов о сбоях.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Образ диска Docker</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Виртуальный диск с образами и контейнерами Docker. Уменьшите его командой «docker system prune» или в настройках Docker Desktop.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Вложения Почты</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>Вложения, сохранённые Почтой после открытия. Оригиналы остаются в почтовом ящике.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>Вложения Сообщений</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>Фото, видео и файлы из ваших переписок. Удаляйте крупные в Сообщениях («Настройки» → «Основные» → «Хранилище»), чтобы переписка оставалась целостной.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>Системные кэши</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>Кэши, общие для всех пользователей и системных служб. macOS сама их сокращает.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>Системные журналы и диагностика</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>Единые журналы и диагностические отчёты. macOS автоматически ротирует и удаляет их.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>Виртуальная память и образ сна</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>Файлы подкачки и образ гибернации. Они растут и уменьшаются вместе с использованием памяти и сбрасываются при перезагрузке.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>Ресурсы и обновления macOS</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>Загруженные системные ресурсы (шрифты, словари, языковые модели и модели ИИ) и подготовленные обновления ПО.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>Другие данные «Библиотеки»</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>Всё остальное в папке «Библиотеки»: настройки, связки ключей, журналы и данные системных служб.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>Системные базы данных и временные файлы</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>Базы данных и временные папки приложений, которые используют службы macOS. Ими управляет macOS.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>Данные и контейнеры приложений</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>Настройки, базы данных и файлы, которые приложения хранят для вас. Удалите данные приложения, удалив само приложение, или из самого приложения.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 снимок</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>Снимков: %1</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 устройство</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>Устройств: %1</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 ведёт в защищённое место и оставлен без изменений</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 ведёт в другую папку и оставлен без изменений</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>Объекты, подпадающие под ваши исключения, оставлены без изменений</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>Объекты, открытые в приложениях, оставлены без изменений</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>Просмотреть в %1</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Нужен полный доступ к диску</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>не менее %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS удалит локальные снимки Time Machine на этом диске. Резервные копии Time Machine на других дисках не затрагиваются. macOS запросит пароль администратора.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>Устройства симулятора, для которых среда iOS больше не установлена, будут удалены вместе с их приложениями и данными.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 будут перемещены в Корзину. Xcode создаст их заново, когда вы снова подключите устройство.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Системные данные</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>Узнайте, из чего состоят системные данные</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>Снимки, резервные копии, файлы разработчика, кэши и многое другое.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>Сканировать системные данные</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>Измерение системных данных…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Нет доступа</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>измерено</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть Системные настройки</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>Можно освободить</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>Управляется macOS</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;Почему в настройках хранилища число больше&lt;/b&gt;&lt;br&gt;macOS считает системными данными всё, что остаётся на диске после приложений, документов, фото и других категорий. В этот остаток входит и то, что не может измерить ни одно приложение: индекс Spotlight, снимки APFS, очищаемое пространство и системные файлы, доступные только root. Без полного доступа к диску Dustvane не видит и защищённые папки, поэтому его итог меньше, чем показывает macOS.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>измерено в системных данных · из них &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; можно освободить</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Крупнейшие: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Управляется системой</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Нужны права администратора</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Изменить масштаб</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Открыть Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Найти большие файлы</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · свободно %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Завершить Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Не удалось прочитать сведения об обновлении.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>Не удалось сохранить обновление: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>Обновление находится не на сервере Dustvane.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>Размер обновления не соответствует ожидаемому.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>Не удалось прочитать обновление.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>Обновление не совпадает с опубликованной контрольной суммой.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>Не удалось открыть обновление.</translation>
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
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
</context>
</TS>
