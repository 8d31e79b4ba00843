<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>密码管理器、输入法、安全与设备管理代理、VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>无法检查打开的文件：缺少 lsof</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>无法检查打开的文件：lsof 未能及时完成</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>无法检查打开的文件：lsof 失败，退出代码 %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>已恢复 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>这些是示例结果：磁盘上的内容未做任何更改</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>文件正在移到%1，暂时无法撤销</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>已将 %n 个文件（%1）移到废纸篓</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n 个正在使用，已跳过</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>应用和系统在工作时创建的临时文件。应用关闭后就不再需要。</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>应用缓存</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>应用为加快载入速度而保存的数据。应用下次需要时会自动重建。</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>浏览器缓存</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>缓存的图片、脚本和网页。登录信息、历史记录、书签和密码绝不会被改动。</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>日志与崩溃报告</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>诊断日志和崩溃报告。仅在排查近期问题时有用。</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>快速查看缓存</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>文件的预览图像。下次打开文件夹时会重新生成。</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>快速查看缩略图</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>旧安装程序</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>“下载”文件夹中的磁盘映像和安装包。请检查一下，以防你仍需要某个安装程序。</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>开发者缓存</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>包管理器缓存和构建输出。删除它们是安全的，但下一次构建或安装会变慢。</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>模拟器缓存</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>你已删除的项目。清倒后无法撤销。</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>需检查</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>永久删除</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>永久删除</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 正在运行</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>没有可清理的内容。可随时重新扫描。</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>部分文件夹需要完全磁盘访问权限。</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>部分文件夹可能需要完全磁盘访问权限。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>这些文件需要管理员权限。</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>部分文件夹需要管理员权限。</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 正在运行。退出它即可包含其缓存。</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 正在运行。退出它们即可包含其缓存。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大的项目</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>在%1中显示</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>再显示 %1 个</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>尚未扫描</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>查找缓存、临时文件和残留文件。</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>开始智能扫描</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>已检查项目</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩余时间</translation>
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
        <translation>需要完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>需要管理员权限</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>选择推荐项</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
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
        <translation>清理前请检查</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>无法撤销</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>将被永久删除</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · 部分需要管理员权限</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>已选择 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;%3</translation>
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
        <translation>现在可用</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;部分文件需要管理员权限。&lt;/b&gt;请以管理员身份重新启动 Dustvane 并再次清理以移除它们。</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未移除任何内容。</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>项目已被永久删除。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;已跳过正在运行的应用的缓存：&lt;/b&gt;%1。请退出这些应用并再次清理以包含它们。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1。&lt;/b&gt;任何文件都可能正在使用，因此所有文件都保留原样。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;已跳过 %Ln 个文件&lt;/b&gt;，因为它们正在使用或受保护。请退出正在使用它们的应用并重新扫描以移除它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例如：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>还有 %Ln 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>已移到废纸篓。废纸篓中原有的内容已被永久删除。</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>已移到废纸篓。你仍然可以恢复任何内容。</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>将移到废纸篓</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>已用</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>上次打开</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>空间地图</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>找出占用空间的文件</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>个人文件夹中的大文件。删除哪些由你决定。</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>查找大文件</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>目前最大</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>正在查找大文件…</translation>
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
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>在%1中显示</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>个人文件夹 · 大于 %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>个人文件夹中没有大于 %1 的文件。</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>没有匹配的文件。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>已选择 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;，共 %3 · %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>%n 个月以上未使用</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>正在将文件移到废纸篓…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>“%1”几乎已满。运行智能扫描以释放空间。</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane 已更新到版本 %1。</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane 已在运行，但没有响应。请退出它后重试。</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane 无法启动：无法设置防止其重复运行的检查。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>另一项系统数据操作仍在进行。请在它完成后再试。</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>清理正在进行中。请在显示清理报告后再清理。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>关于 Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>退出 Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>查找大文件</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>空间地图</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系统数据</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>前置全部窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>显示边栏</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隐藏边栏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Dustvane 网站</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>版本 %1 现已推出。你的版本是 %2。</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下载更新…</translation>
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
        <translation>更新已准备就绪</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>版本 %1 已下载并通过验证。</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>Dustvane 将退出以进行安装。</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>清理完成后即可安装。</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>“系统数据”操作完成后即可安装。</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>正在安装更新…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>在打开的窗口中将 Dustvane 拖到“应用程序”，以替换此版本。</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>新版本将在软件包安装程序中打开。Dustvane 将退出，以便替换为新版本。</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>已安装版本 %1。</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>已开启永久删除。这些文件将无法恢复。</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>清理 %1？</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>清理并删除</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>让 Dustvane 继续运行？</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>关闭窗口后，Dustvane 可以留在系统托盘中，定期扫描和空间不足提醒照常工作。你可以随时通过托盘图标重新打开它。</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>记住我的选择</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>你可以在“设置”中更改此项。</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>留在托盘中</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>无法在%2中显示 %1</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>清倒废纸篓后无法撤销。其他所有内容都会移到废纸篓。</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>所有内容都会移到废纸篓，之后仍可恢复。</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>上次扫描：%1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>磁盘状况</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>系统文件受保护</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>本月已释放</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>定期扫描</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>可用，共 %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 可清理</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>你的启动磁盘快满了</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>让磁盘保持最佳状态</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 可清除</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>应用、文稿和系统</translation>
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
        <translation>从未扫描</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>上次扫描</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>主要建议</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>智能扫描检查的内容</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>访达</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>启动磁盘</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>回收站（所有驱动器）</translation>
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
        <translation>3 个月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 个月</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 个月</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>每次都询问</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>在托盘中继续运行</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>退出 Dustvane</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>选择要排除的文件夹</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>推荐。关闭后将永久删除文件。</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>大文件大小</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>文件多久未用视为旧文件</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>用于“未使用”筛选。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>随 Windows 启动</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>在后台启动 Dustvane，以便运行定期扫描。</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>定期扫描</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>如果上次扫描早于此间隔，Dustvane 启动时会扫描。绝不会自行清理。</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>空间不足提醒</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>可用空间低于 10% 时发出提醒。</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>在菜单栏中显示 Dustvane</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>关闭窗口后 Dustvane 会在那里继续运行，定期扫描和空间不足提醒照常工作。</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>关闭窗口时</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>在托盘中 Dustvane 会继续运行，定期扫描和空间不足提醒照常工作。</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>系统默认（%1）</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane 无法重启。新语言将在下次启动时生效。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>跟随系统，或始终使用浅色或深色。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>Dustvane 需要重启才能切换语言。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>绝不触碰这些</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Dustvane 始终跳过的文件夹和模式。</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>排除项</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>受保护的系统位置</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — 始终跳过。</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>受保护的应用</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — 其数据绝不会被清理。正在运行的应用的缓存和打开的文件也会跳过。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>打开日志</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>权限与软件信息</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>每次清理都会写入可供查看的日志。Dustvane 会在启动时检查更新。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>清理 Safari 缓存和废纸篓时需要。</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>管理员权限</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane 正以管理员身份运行，可以清理 Windows 更新文件。</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授予</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>以管理员身份重启</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>仅在清理 Windows 更新残留文件时需要。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>无法将 Dustvane 设为登录时启动。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>无法取消 Dustvane 的登录时启动。</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>当前任务完成后 Dustvane 才能重启。</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>大于此大小的文件会显示在“空间地图”中。</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>在面板中显示 Dustvane</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>将项目移到废纸篓</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>空间地图</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系统数据</translation>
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
        <translation>展开边栏</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>收起边栏</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>没有可移动的内容</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 个项目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>已将 %1 移到废纸篓</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>已将 %1 移到废纸篓，%2 无法移动</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>没有可移除的本地快照</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>快照未被移除</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>已移除 %1 个快照（共 %2 个）</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>模拟器清理失败：%1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>已删除 1 个不可用的模拟器设备</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>已删除 %1 个不可用的模拟器设备</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>没有不可用的模拟器设备 — 无需删除</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>未安装 Xcode</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>移除快照</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>删除不可用项</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>在“清理”中清理</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>打开 Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>时间机器本地快照</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>macOS 在时间机器连接到备份磁盘之前保留在此磁盘上的每小时快照。空间不足时 macOS 会释放它们；现在移除是安全的，但你会失去这些恢复点。</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>iPhone 和 iPad 备份</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>由访达创建的设备备份。有了更新的备份或 iCloud 备份后，可在访达中（通用 → 管理备份）删除旧备份。</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Xcode 设备支持文件</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Xcode 从你连接过的每个 iOS、watchOS 和 tvOS 版本复制的调试符号。下次连接该设备时，Xcode 会再次复制。</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>iOS 模拟器设备</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>模拟器设备及其应用数据。移除不可用的设备（对应你已不再拥有的运行时）是安全的。</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>模拟器运行时与缓存</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Xcode 下载的 iOS、watchOS 和 visionOS 模拟器运行时及其共享缓存。可在 Xcode › 设置 › 组件中移除不使用的运行时。</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>你的应用缓存</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>应用保存在你的“资源库”文件夹中的缓存。安全的部分可在“清理”中清除。</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>个人文件夹中的隐藏文件夹</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>开发工具和应用保存在 .cache、.npm、.nvm 等隐藏文件夹中的缓存、设置和安装内容。缓存可以安全清除；请保留工具的安装。</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode 归档</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>你为分发而归档的构建。请保留可能需要用来符号化崩溃报告的构建。</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker 磁盘映像</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>存放 Docker 镜像和容器的虚拟磁盘。可使用“docker system prune”或 Docker Desktop 的设置来缩小它。</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>邮件附件</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>“邮件”在你打开附件后保存的副本。原件仍保留在你的邮箱中。</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>信息附件</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>对话中的照片、视频和文件。请在“信息”中（设置 → 通用 → 储存空间）移除大型附件，以保持对话完整。</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>系统缓存</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>所有用户和系统服务共用的缓存。macOS 会自行清理。</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>系统日志与诊断</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>统一日志和诊断报告。macOS 会自动轮换并删除它们。</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>虚拟内存与睡眠映像</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>交换文件和休眠映像。它们随内存使用而增减，重新启动后会重置。</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>macOS 资源与更新</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>已下载的系统资源（字体、词典、语言和 AI 模型）以及已准备好的软件更新。</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>其他资源库数据</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>“资源库”文件夹中的其他所有内容：偏好设置、钥匙串、日志以及系统服务的数据。</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>系统数据库与临时文件</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>macOS 服务使用的数据库和各应用的临时文件夹。由 macOS 管理。</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>应用数据与容器</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>应用为你保存的设置、数据库和文件。要移除某个应用的数据，请卸载该应用或在应用内操作。</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 个快照</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 个快照</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台设备</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 台设备</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 指向受保护的位置，已保持不动</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 指向另一个文件夹，已保持不动</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>与你的排除规则匹配的项目已保持不动</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>在应用中打开的项目已保持不动</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>在%1中检查</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>需要完全磁盘访问权限</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS 将移除此磁盘上的本地时间机器快照。其他驱动器上的时间机器备份不受影响。macOS 会要求你输入管理员密码。</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>iOS 运行时已不再安装的模拟器设备将被删除，连同其中的应用和数据。</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 将被移到废纸篓。再次连接设备时，Xcode 会重新创建它。</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系统数据</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>看看系统数据里有什么</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>快照、备份、开发者文件、缓存等。</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>扫描系统数据</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>正在测量系统数据…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>无权访问</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>已测量</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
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
        <translation>&lt;b&gt;为什么“储存空间”设置显示的数字更大&lt;/b&gt;&lt;br&gt;macOS 把“系统数据”算作磁盘上除应用、文稿、照片及其他类别之外剩下的全部空间。这部分余量还包括任何应用都无法测量的内容：聚焦索引、APFS 快照、可清除空间以及仅 root 可访问的系统文件。没有完全磁盘访问权限时，Dustvane 也看不到受保护的文件夹，因此它的总数低于 macOS 报告的数字。</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>在系统数据中测得 · 其中 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; 可由你处理</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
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
        <translation>由系统管理</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>需要管理员权限</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>向下还原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>打开 Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>查找大文件</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 可用</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>退出 Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>无法读取更新信息。</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>无法存储更新：%1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>此更新不在 Dustvane 的服务器上。</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>更新的大小与预期不符。</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>无法下载更新：%1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>无法读取更新。</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>更新与公布的校验和不匹配。</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>无法打开更新。</translation>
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
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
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
