<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>密碼管理器、輸入法、安全與裝置管理代理程式、VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>無法檢查開啟中的檔案：缺少 lsof</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>無法檢查開啟中的檔案：lsof 未能及時完成</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>無法檢查開啟中的檔案：lsof 失敗，結束代碼 %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>已還原 %Ln 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>這些是範例結果：磁碟上的內容未做任何更改</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>檔案正在移到%1，暫時無法還原</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>已將 %n 個檔案（%1）移到垃圾桶</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n 個使用中，已略過</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>暫存檔案</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>App 和系統在運作時建立的暫存檔案。App 關閉後就不再需要。</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>App 快取</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>App 為了加快載入速度而保存的資料。App 下次需要時會自動重建。</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>瀏覽器快取</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>快取的影像、指令碼和網頁。登入資訊、瀏覽記錄、書籤和密碼絕不會被更動。</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>記錄檔與當機報告</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>診斷記錄檔和當機報告。只有在排解近期問題時才有用。</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>快速查看快取</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>檔案的預覽影像。下次打開檔案夾時會重新產生。</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>快速查看縮圖</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>舊的安裝程式</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>「下載項目」檔案夾中的磁碟映像檔和安裝套件。請檢查一下，以免你仍需要某個安裝程式。</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>開發者快取</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>套件管理器快取和建置輸出。刪除它們是安全的，但下一次建置或安裝會變慢。</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>模擬器快取</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>你已刪除的項目。清空後無法復原。</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>需檢查</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>永久刪除</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>永久刪除</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 正在執行</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>沒有可清理的內容。可隨時重新掃描。</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>部分檔案夾需要完整磁碟取用權限。</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>部分檔案夾可能需要完整磁碟取用權限。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打開系統設定</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>這些檔案需要管理者權限。</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>部分檔案夾需要管理者權限。</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 正在執行。結束它即可包含其快取。</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 正在執行。結束它們即可包含其快取。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大的項目</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>在%1中顯示</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>再顯示 %1 個</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>尚未掃描</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>尋找快取、暫存檔案和殘留檔案。</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>開始智慧掃描</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>已檢查項目</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已用時間</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>正在清理</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>清理完成</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>found</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>需要完整磁碟取用權限</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>需要管理者權限</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>選取建議項目</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>可清理 %1</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>可安全清理</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>清理前請檢查</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>無法復原</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>將被永久刪除</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · 部分需要管理者權限</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>已選取 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>清理 %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>之前可用</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>現在可用</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;部分檔案需要管理者權限。&lt;/b&gt;請以管理者身分重新啟動 Dustvane 並再次清理以移除它們。</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未移除任何項目。</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>項目已永久刪除。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;已略過執行中 App 的快取：&lt;/b&gt;%1。請結束這些 App 並再次清理以納入它們。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1。&lt;/b&gt;任何檔案都可能正在使用中，因此所有檔案都保持原樣。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;已略過 %Ln 個檔案&lt;/b&gt;，因為它們正在使用中或受保護。請結束正在使用它們的 App 並重新掃描以移除它們。</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例如：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>還有 %Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>已移到垃圾桶。垃圾桶中原有的項目已永久刪除。</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>已移到垃圾桶。你仍可還原任何項目。</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>將移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>已使用</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>上次打開</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選取</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>空間地圖</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>找出佔用空間的檔案</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>個人專屬檔案夾中的大型檔案。移除哪些由你決定。</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>尋找大型檔案</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大型檔案</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>目前最大</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>正在尋找大型檔案⋯</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>在%1中顯示</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>個人專屬檔案夾 · 大於 %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>個人專屬檔案夾中沒有大於 %1 的檔案。</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>沒有相符的檔案。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>已選取 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;，共 %3 · %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>%n 個月以上未使用</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>正在將檔案移到垃圾桶⋯</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>「%1」幾乎已滿。執行智慧掃描以釋放空間。</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane 已更新至版本 %1。</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane 已在執行中，但沒有回應。請結束它後再試一次。</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane 無法啟動：無法設定防止其重複執行的檢查。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>另一項系統資料操作仍在進行。請在它完成後再試。</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>清理正在進行中。請在顯示清理報告後再清理。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>關於 Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新⋯</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定⋯</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>結束 Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>尋找大型檔案</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>空間地圖</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系統資料</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>全部移至最前</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打開記錄檔檔案夾</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>顯示側邊欄</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隱藏側邊欄</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Dustvane 網站</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>立即安裝</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane 已是最新版本</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>版本 %1 是最新版本。</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>版本 %1 現已推出。你的版本是 %2。</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>無法檢查更新</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>請檢查網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下載更新⋯</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>更新已準備就緒</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>版本 %1 已下載並通過驗證。</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Dustvane 將結束以進行安裝。</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>清理完成後即可安裝。</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>「系統資料」操作完成後即可安裝。</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>正在安裝更新⋯</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>在開啟的視窗中將 Dustvane 拖到「應用程式」，以取代此版本。</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>新版本將在套件安裝程式中開啟。Dustvane 將結束，以便替換為新版本。</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新⋯</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>已安裝版本 %1。</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>已開啟永久刪除。這些檔案將無法復原。</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>清理 %1？</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>清理並刪除</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>讓 Dustvane 繼續執行？</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>關閉視窗後，Dustvane 可以留在系統匣中，排程掃描和空間不足提醒照常運作。你可以隨時從系統匣圖示重新開啟它。</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>記住我的選擇</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>你可以在「設定」中變更此項目。</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>留在系統匣中</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>無法在%2中顯示 %1</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>清空垃圾桶後無法復原。其他所有內容都會移到垃圾桶。</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>所有內容都會移到垃圾桶，之後仍可還原。</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>上次掃描：%1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>磁碟狀況</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>系統檔案受保護</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>本月已釋放</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>排程掃描</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>可用，共 %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 可清理</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>你的啟動磁碟快滿了</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>讓磁碟保持最佳狀態</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 可清除</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>App、文件和系統</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>可回收</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>從未掃描</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>上次掃描</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>主要建議</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>智慧掃描檢查的內容</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>啟動磁碟</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>資源回收筒（所有磁碟機）</translation>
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
        <translation>3 個月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 個月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 個月</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 個月</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>每次都詢問</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>在系統匣中繼續執行</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>結束 Dustvane</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>選擇要排除的檔案夾</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>建議開啟。關閉後將永久刪除檔案。</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>大型檔案大小</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>檔案多久未用視為舊檔案</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>用於「未使用」篩選。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登入時打開</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>隨 Windows 啟動</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>在背景啟動 Dustvane，以便執行排程掃描。</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>排程掃描</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>如果上次掃描早於此間隔，Dustvane 啟動時會掃描。絕不會自行清理。</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>空間不足提醒</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>可用空間低於 10% 時發出提醒。</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>在選單列中顯示 Dustvane</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>關閉視窗後 Dustvane 會在那裡繼續執行，排程掃描和空間不足提醒照常運作。</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>關閉視窗時</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>在系統匣中 Dustvane 會繼續執行，排程掃描和空間不足提醒照常運作。</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>系統預設（%1）</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane 無法重新啟動。新語言將在下次啟動時生效。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>跟隨系統，或一律使用淺色或深色。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Dustvane 需要重新啟動才能切換語言。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>加入檔案夾</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>絕不觸碰這些</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Dustvane 一律略過的檔案夾和模式。</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>排除項目</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>受保護的系統位置</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — 一律略過。</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>受保護的 App</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — 其資料絕不會被清理。執行中 App 的快取和已開啟的檔案也會略過。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新項目</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>打開記錄</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>權限與關於</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>每次清理都會寫入可供檢閱的記錄。Dustvane 會在啟動時檢查更新項目。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打開設定</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完整磁碟取用權限</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>清理 Safari 快取和垃圾桶時需要。</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>管理者權限</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane 正以管理者身分執行，可以清理 Windows Update 檔案。</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授予</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>以管理者身分重新啟動</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>僅在清理 Windows Update 殘留檔案時需要。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>無法將 Dustvane 設為登入時啟動。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>無法取消 Dustvane 的登入時啟動。</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>目前的工作完成後 Dustvane 才能重新啟動。</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>大於此大小的檔案會顯示在「空間地圖」中。</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>在面板中顯示 Dustvane</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 個月</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>將項目移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>空間地圖</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系統資料</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%2 中有 %1 可用</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 可用</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>展開側邊欄</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>收合側邊欄</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>無法打開 %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>沒有可移動的內容</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 個項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個項目</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>已將 %1 移至垃圾桶</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>已將 %1 移至垃圾桶，%2 無法移動</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>沒有可移除的本機快照</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>快照未被移除</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>已移除 %1 個快照（共 %2 個）</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>模擬器清理失敗：%1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>已刪除 1 個無法使用的模擬器裝置</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>已刪除 %1 個無法使用的模擬器裝置</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>沒有無法使用的模擬器裝置 — 無需刪除</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>未安裝 Xcode</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>丟到垃圾桶</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>移除快照</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>刪除無法使用的項目</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>在「清理」中清理</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>打開 Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>時光機本機快照</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>macOS 在時光機連接到備份磁碟之前保留在此磁碟上的每小時快照。空間不足時 macOS 會釋放它們；現在移除是安全的，但你會失去這些回復點。</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>iPhone 與 iPad 備份</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>由 Finder 製作的裝置備份。有了較新的備份或 iCloud 備份後，可在 Finder 中（一般 → 管理備份）刪除舊備份。</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Xcode 裝置支援檔案</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Xcode 從你連接過的每個 iOS、watchOS 和 tvOS 版本拷貝的除錯符號。下次連接該裝置時，Xcode 會再次拷貝。</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>iOS 模擬器裝置</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>模擬器裝置及其 App 資料。移除無法使用的裝置（對應你已不再擁有的執行環境）是安全的。</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>模擬器執行環境與快取</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Xcode 下載的 iOS、watchOS 和 visionOS 模擬器執行環境及其共享快取。可在 Xcode › 設定 › 元件中移除不使用的執行環境。</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>你的 App 快取</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>App 保存在你的「資料庫」檔案夾中的快取。安全的部分可在「清理」中清除。</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>個人專屬檔案夾中的隱藏檔案夾</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>開發工具和 App 保存在 .cache、.npm、.nvm 等隱藏檔案夾中的快取、設定和安裝內容。快取可以安全清除；請保留工具的安裝。</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode 封存檔</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>你為發佈而封存的建置。請保留可能需要用來符號化當機報告的建置。</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker 磁碟映像檔</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>存放 Docker 映像檔和容器的虛擬磁碟。可使用「docker system prune」或 Docker Desktop 的設定來縮小它。</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>郵件附件</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>「郵件」在你打開附件後儲存的副本。原始檔仍保留在你的信箱中。</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>訊息附件</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>對話中的照片、影片和檔案。請在「訊息」中（設定 → 一般 → 儲存空間）移除大型附件，以保持對話完整。</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>系統快取</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>所有使用者和系統服務共用的快取。macOS 會自行清理。</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>系統記錄檔與診斷</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>統一記錄檔和診斷報告。macOS 會自動輪替並刪除它們。</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>虛擬記憶體與睡眠映像檔</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>交換檔和休眠映像檔。它們會隨記憶體使用量增減，重新開機後會重置。</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>macOS 資源與更新</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>已下載的系統資源（字體、辭典、語言和 AI 模型）以及已準備好的軟體更新。</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>其他資料庫資料</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>「資料庫」檔案夾中的其他所有內容：偏好設定、鑰匙圈、記錄檔以及系統服務的資料。</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>系統資料庫與暫存檔案</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>macOS 服務使用的資料庫和各 App 的暫存檔案夾。由 macOS 管理。</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>App 資料與容器</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>App 為你保存的設定、資料庫和檔案。要移除某個 App 的資料，請解除安裝該 App 或在 App 內操作。</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 個快照</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 個快照</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台裝置</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 台裝置</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 指向受保護的位置，已保持不動</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 指向另一個檔案夾，已保持不動</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>符合你排除規則的項目已保持不動</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>在 App 中開啟的項目已保持不動</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>在%1中檢查</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>需要完整磁碟取用權限</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS 將移除此磁碟上的本機時光機快照。其他磁碟上的時光機備份不受影響。macOS 會要求你輸入管理者密碼。</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>iOS 執行環境已不再安裝的模擬器裝置將被刪除，連同其中的 App 和資料。</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 將被移到垃圾桶。再次連接裝置時，Xcode 會重新建立它。</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系統資料</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>看看系統資料裡有什麼</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>快照、備份、開發者檔案、快取等。</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>掃描系統資料</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>正在測量系統資料⋯</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>無權取用</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>已測量</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打開系統設定</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>你可以回收</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>由 macOS 管理</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;為什麼「儲存空間」設定顯示的數字更大&lt;/b&gt;&lt;br&gt;macOS 把「系統資料」算作磁碟上扣除 App、文件、照片及其他類別後剩下的全部空間。這部分餘量還包括任何 App 都無法測量的內容：Spotlight 索引、APFS 快照、可清除空間以及只有 root 能取用的系統檔案。沒有完整磁碟取用權限時，Dustvane 也看不到受保護的檔案夾，因此它的總數會低於 macOS 回報的數字。</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>在系統資料中測得 · 其中 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; 可由你處理</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在處理⋯</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新⋯</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>最大：%1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1？</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>由系統管理</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>需要管理者權限</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>打開 Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>尋找大型檔案</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 可用</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>結束 Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>無法讀取更新資訊。</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>無法儲存更新：%1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>此更新不在 Dustvane 的伺服器上。</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>更新的大小與預期不符。</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>無法下載更新：%1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>無法讀取更新。</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>更新與公布的總和檢查碼不符。</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>無法打開更新。</translation>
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
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
</context>
</TS>
