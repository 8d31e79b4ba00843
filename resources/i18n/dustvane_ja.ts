<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>パスワードマネージャ、入力メソッド、セキュリティおよびデバイス管理エージェント、VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>開いているファイルを確認できませんでした：lsof がありません</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>開いているファイルを確認できませんでした：lsof が時間内に終了しませんでした</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>開いているファイルを確認できませんでした：lsof が終了コード %1 で失敗しました</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>%Ln 個のファイルを復元しました</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>これはサンプルの結果です。ディスク上のものは何も変更されていません</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>ファイルを%1に移動している間は取り消せません</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n 個のファイル（%1）をゴミ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · 使用中の %n 個をスキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>アプリやシステムが作業中に作成する一時ファイルです。アプリを終了すれば不要になります。</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>アプリのキャッシュ</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>アプリが高速に読み込むために保存しているデータです。次に必要になったときにアプリが自動的に再作成します。</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>ブラウザのキャッシュ</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>キャッシュされた画像、スクリプト、ページです。サインイン、履歴、ブックマーク、パスワードには一切触れません。</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>ログとクラッシュレポート</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>診断ログとクラッシュレポートです。最近起きた問題を調べるときにだけ役立ちます。</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>クイックルックのキャッシュ</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>ファイルのプレビュー画像です。次にフォルダを開いたときに再作成されます。</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>クイックルックのサムネール</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>古いインストーラ</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>「ダウンロード」フォルダ内のディスクイメージとインストーラパッケージです。まだ必要なインストーラがないか確認してください。</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>デベロッパのキャッシュ</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>パッケージマネージャのキャッシュとビルド出力です。削除しても安全ですが、次回のビルドやインストールは遅くなります。</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>シミュレータのキャッシュ</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>すでに削除した項目です。空にすると元に戻せません。</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>完全に削除</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>完全に削除</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 が起動中</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>クリーンアップするものはありません。いつでも再スキャンできます。</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>一部のフォルダにはフルディスクアクセスが必要です。</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>一部のフォルダにはフルディスクアクセスが必要な場合があります。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>これらのファイルには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>一部のフォルダには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 が開いています。キャッシュを含めるには終了してください。</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 が開いています。キャッシュを含めるには終了してください。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>大きい項目</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>%1で表示</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>さらに %1 件表示</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>まだスキャンしていません</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>キャッシュ、一時ファイル、不要な残りファイルを見つけます。</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>スマートスキャンを開始</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>確認した項目</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ中</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>クリーンアップ完了</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>found</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>フルディスクアクセスが必要</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>管理者権限が必要</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>おすすめを選択</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>%1 をクリーンアップできます</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>安全にクリーンアップ可能</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>クリーンアップ前に確認</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>元に戻せません</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>完全に削除されます</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · 一部は管理者権限が必要</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; を選択中%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>%1 をクリーンアップ</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>クリーンアップ前の空き容量</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>現在の空き容量</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;一部のファイルには管理者権限が必要です。&lt;/b&gt;Dustvane を管理者として再起動し、もう一度クリーンアップすると削除できます。</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>何も削除されませんでした。</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>項目は完全に削除されました。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;実行中のアプリのキャッシュはそのままにしました：&lt;/b&gt;%1。終了してからもう一度クリーンアップすると対象になります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1。&lt;/b&gt;どのファイルも使用中の可能性があるため、すべてそのままにしました。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>使用中または保護されていたため、&lt;b&gt;%Ln 個のファイルをスキップしました&lt;/b&gt;。使用中のアプリを終了してから再スキャンすると削除できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>ほか %Ln 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>ゴミ箱に移動しました。ゴミ箱に以前あったものは完全に削除されました。</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>ゴミ箱に移動しました。まだすべて復元できます。</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>ゴミ箱に移動されます</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>使用済み</translation>
    </message>
</context>
<context>
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>最後に開いた日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>スペースマップ</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>容量を使っているものを見つけましょう</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>ホームフォルダ内の大きなファイルです。何を処分するかはあなたが決めます。</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>大きなファイルを探す</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>これまでで最大</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>大きなファイルを探しています…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>%1で表示</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>ホームフォルダ · %1 超</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>ホームフォルダに %1 を超えるファイルはありません。</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>一致するファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>%3 中 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; を選択 · %n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>%n か月以上未使用</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に入れる</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>ファイルをゴミ箱に移動しています…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>「%1」の空き容量がほとんどありません。スマートスキャンを実行して空き容量を増やしてください。</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane がバージョン %1 にアップデートされました。</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane はすでに実行中ですが、応答しません。終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane を起動できません：二重起動を防ぐためのチェックを準備できませんでした。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>別のシステムデータ操作がまだ実行中です。完了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>クリーンアップはすでに実行中です。レポートが表示されてからもう一度クリーンアップしてください。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>Dustvane について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane を終了</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>大きなファイルを探す</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>スペースマップ</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>システムデータ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>ログフォルダを開く</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを非表示</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>フルスクリーンを解除</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>フルスクリーンにする</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Dustvane の Web サイト</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>今すぐインストール</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane は最新です</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>バージョン %1 が最新バージョンです。</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>バージョン %1 が利用できます。現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>アップデートをダウンロード中…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>アップデートの準備ができました</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>バージョン %1 をダウンロードして検証しました。</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>インストールするために Dustvane は終了します。</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>クリーンアップが終わるとインストールできます。</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>「システムデータ」の操作が終わるとインストールできます。</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>アップデートをインストール中…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>開いたウインドウで Dustvane を「アプリケーション」にドラッグして、このバージョンを置き換えてください。</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>新しいバージョンがパッケージインストーラで開きます。置き換えられるように Dustvane は終了します。</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>バージョン %1 がインストールされています。</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>完全に削除する設定がオンです。これらのファイルは復元できません。</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>%1 をクリーンアップしますか？</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>クリーンアップして削除</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Dustvane の実行を続けますか？</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>ウインドウを閉じても Dustvane はシステムトレイに残り、定期スキャンと空き容量の警告が働き続けます。トレイのアイコンからいつでももう一度開けます。</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>この選択を記憶する</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>これは「設定」で変更できます。</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>トレイに残す</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>%1 を%2で表示できませんでした</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>ゴミ箱を空にすると元に戻せません。それ以外はすべてゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>すべてゴミ箱に移動するので、あとで復元できます。</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>スキャン：%1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>ディスクの状態</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>システムファイルは保護されています</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>今月解放した容量</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>定期スキャン</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>空き（全 %1）</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 をクリーンアップできます</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>起動ディスクの空き容量がわずかです</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>ディスクを快適な状態に保ちましょう</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 パージ可能</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>アプリ、書類、システム</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>解放可能</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>未スキャン</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>前回のスキャン</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>スマートスキャンの対象</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイルマネージャ</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>起動ディスク</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>ごみ箱（すべてのドライブ）</translation>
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
        <translation>3 か月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 か月</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 か月</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>毎回確認する</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>トレイで実行を続ける</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane を終了</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>除外するフォルダを選択</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>推奨。オフにするとファイルは完全に削除されます。</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>大きなファイルのサイズ</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>古いファイルとみなす期間</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>「未使用」フィルタで使われます。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows と同時に起動</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>定期スキャンを実行できるよう、Dustvane をバックグラウンドで起動します。</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>定期スキャン</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>前回のスキャンがこれより古ければ、Dustvane の起動時にスキャンします。勝手にクリーンアップすることはありません。</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>空き容量の警告</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>空き容量が 10% を下回ったら警告します。</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>メニューバーに Dustvane を表示</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>ウインドウを閉じても Dustvane はそこで動き続け、定期スキャンと空き容量の警告が働き続けます。</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>ウインドウを閉じるとき</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>トレイでは Dustvane が動き続け、定期スキャンと空き容量の警告が働き続けます。</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>システムのデフォルト（%1）</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane を再起動できませんでした。新しい言語は次回の起動時に適用されます。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>システムに合わせるか、常にライトまたはダークを使います。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>言語を切り替えるには Dustvane を再起動します。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダを追加</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>これらには触れない</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Dustvane が常にスキップするフォルダとパターン。</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>保護されたシステムの場所</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — 常にスキップします。</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>保護されたアプリ</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — これらのデータは決してクリーンアップされません。実行中のアプリのキャッシュと開いているファイルもスキップします。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>ログを開く</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>アクセス権と情報</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>クリーンアップのたびに確認できるログが残ります。Dustvane は起動時にアップデートを確認します。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Safari のキャッシュとゴミ箱をクリーンアップするのに必要です。</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>管理者権限</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane は管理者として実行中で、Windows Update のファイルをクリーンアップできます。</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>管理者として再起動</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Windows Update の残りファイルをクリーンアップする場合にのみ必要です。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Dustvane をログイン時に起動するよう設定できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Dustvane のログイン時の起動を解除できませんでした。</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>現在の処理が終わると Dustvane を再起動できます。</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>これより大きいファイルは「スペースマップ」に表示されます。</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>パネルに Dustvane を表示</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n か月</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>項目をゴミ箱に入れる</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>スペースマップ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>システムデータ</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%2 中 %1 が利用可能</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>空き %1</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>サイドバーを展開</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>サイドバーを折りたたむ</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>移動するものがありません</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1 をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1 をゴミ箱に移動しました。%2 は移動できませんでした</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>削除できるローカルスナップショットはありません</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>スナップショットは削除されませんでした</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>%2 個中 %1 個のスナップショットを削除しました</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>シミュレータのクリーンアップに失敗しました：%1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>使用できないシミュレータデバイスを 1 台削除しました</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>使用できないシミュレータデバイスを %1 台削除しました</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>使用できないシミュレータデバイスはありません — 削除するものはありません</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode がインストールされていません</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に入れる</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>スナップショットを削除</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>使用できないものを削除</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>「クリーンアップ」で処理</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Xcode を開く</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Time Machine のローカルスナップショット</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Time Machine がバックアップディスクに接続できるまで macOS がこのディスクに保存する毎時のスナップショットです。空き容量が少なくなると macOS が解放します。今削除しても安全ですが、その復元ポイントは失われます。</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>iPhone と iPad のバックアップ</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Finder で作成したデバイスのバックアップです。新しいバックアップや iCloud バックアップができたら、Finder（一般 → バックアップを管理）で古いものを削除してください。</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Xcode のデバイスサポート</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>接続したことのあるすべての iOS、watchOS、tvOS のバージョンから Xcode がコピーしたデバッグシンボルです。次にそのデバイスを接続したときに Xcode が再度コピーします。</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>iOS シミュレータのデバイス</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>シミュレータのデバイスとそのアプリデータです。使用できないデバイス（もう持っていないランタイム用）は削除しても安全です。</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>シミュレータのランタイムとキャッシュ</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Xcode がダウンロードした iOS、watchOS、visionOS のシミュレータランタイムと、その共有キャッシュです。使わないランタイムは Xcode › 設定 › コンポーネントで削除してください。</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>アプリのキャッシュ</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>アプリが「ライブラリ」フォルダに保存しているキャッシュです。安全なものは「クリーンアップ」で処理できます。</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>ホームフォルダ内の隠しフォルダ</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>デベロッパツールやアプリが .cache、.npm、.nvm などの隠しフォルダに保存するキャッシュ、設定、インストール内容です。キャッシュは削除しても安全ですが、ツールのインストールは残してください。</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode のアーカイブ</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>配布用にアーカイブしたビルドです。クラッシュレポートのシンボル化に必要になりそうなものは残してください。</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker のディスクイメージ</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Docker のイメージとコンテナを格納する仮想ディスクです。「docker system prune」または Docker Desktop の設定で縮小できます。</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>メールの添付ファイル</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>開いたあとに「メール」が保存した添付ファイルです。元のファイルはメールボックスに残ります。</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>メッセージの添付ファイル</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>会話内の写真、ビデオ、ファイルです。チャットの整合性を保つため、大きなものは「メッセージ」（設定 → 一般 → ストレージ）から削除してください。</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>システムのキャッシュ</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>すべてのユーザとシステムサービスが共有するキャッシュです。macOS が自動的に整理します。</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>システムログと診断</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>統合ログと診断レポートです。macOS が自動的にローテーションして削除します。</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>仮想メモリとスリープイメージ</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>スワップファイルとハイバネーションイメージです。メモリの使用状況に応じて増減し、再起動するとリセットされます。</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>macOS のアセットとアップデート</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>ダウンロードされたシステムアセット（フォント、辞書、言語モデルや AI モデル）と、準備済みのソフトウェアアップデートです。</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>その他のライブラリデータ</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>「ライブラリ」フォルダ内のその他すべて：環境設定、キーチェーン、ログ、システムサービスのデータです。</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>システムデータベースと一時ファイル</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>macOS のサービスが使用するデータベースとアプリごとの一時フォルダです。macOS が管理します。</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>アプリのデータとコンテナ</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>アプリが保存している設定、データベース、ファイルです。アプリのデータは、アプリをアンインストールするか、アプリ内から削除してください。</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 個のスナップショット</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 個のスナップショット</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台のデバイス</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 台のデバイス</translation>
    </message>
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1 は保護された場所を指しているため、そのままにしました</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 は別のフォルダを指しているため、そのままにしました</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>除外ルールに一致する項目はそのままにしました</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>アプリで開かれている項目はそのままにしました</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>%1で確認</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>フルディスクアクセスが必要</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS がこのディスク上の Time Machine ローカルスナップショットを削除します。ほかのドライブにある Time Machine バックアップには影響しません。管理者パスワードの入力を求められます。</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>iOS ランタイムがインストールされていないシミュレータデバイスを、アプリとデータごと削除します。</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 をゴミ箱に移動します。デバイスを再び接続すると Xcode が作り直します。</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>システムデータ</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>システムデータの中身を確認</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>スナップショット、バックアップ、開発用ファイル、キャッシュなど。</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>システムデータをスキャン</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>システムデータを計測中…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>計測済み</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>解放できる項目</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>macOS が管理</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;「ストレージ」設定の数値のほうが大きい理由&lt;/b&gt;&lt;br&gt;macOS は、アプリ、書類、写真などのカテゴリを除いてディスクに残ったものすべてをシステムデータとして計算します。その残りには、どのアプリでも計測できないもの（Spotlight インデックス、APFS スナップショット、パージ可能な領域、root だけが読めるシステムファイル）も含まれます。フルディスクアクセスがないと Dustvane は保護されたフォルダも見られないため、合計は macOS の表示より小さくなります。</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>システムデータで計測 · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; を処理できます</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>更新中…</translation>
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
        <translation>システムが管理</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>管理者権限が必要</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す（縮小）</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Dustvane を開く</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>大きなファイルを探す</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · 空き %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane を終了</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>アップデート情報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>アップデートを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>このアップデートは Dustvane のサーバ上にありません。</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>アップデートのサイズが想定と異なります。</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>アップデートをダウンロードできませんでした：%1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>アップデートを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>アップデートが公開されているチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>アップデートを開けませんでした。</translation>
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
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n か月前</numerusform>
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
