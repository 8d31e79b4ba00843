<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>암호 관리자, 입력기, 보안 및 기기 관리 에이전트, VPN</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>1 file</source>
        <translation>파일 1개</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>파일 %1개</translation>
    </message>
    <message>
        <source>%1 (%2) moved to the %3</source>
        <translation>%1(%2)을(를) %3(으)로 이동했습니다</translation>
    </message>
    <message>
        <source> · %1 in use, skipped</source>
        <translation> · 사용 중인 %1개 건너뜀</translation>
    </message>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>파일 %Ln개를 복원했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>임시 파일</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>앱과 시스템이 작업 중에 만드는 임시 파일입니다. 앱을 종료하면 더 이상 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>앱 캐시</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>앱이 더 빨리 로드하기 위해 보관하는 데이터입니다. 다음에 필요할 때 앱이 자동으로 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>브라우저 캐시</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>캐시된 이미지, 스크립트 및 페이지입니다. 로그인 정보, 방문 기록, 북마크 및 암호는 절대 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>로그 및 충돌 보고서</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>진단 로그 및 충돌 보고서입니다. 최근 문제를 해결할 때만 유용합니다.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>훑어보기 캐시</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>파일의 미리보기 이미지입니다. 다음에 폴더를 열 때 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>훑어보기 썸네일</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>오래된 설치 프로그램</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>다운로드 폴더에 있는 디스크 이미지와 설치 패키지입니다. 아직 필요한 설치 프로그램이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>개발자 캐시</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>패키지 관리자 캐시 및 빌드 결과물입니다. 제거해도 안전하지만 다음 빌드나 설치가 느려집니다.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>시뮬레이터 캐시</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>이미 삭제한 항목입니다. 비우면 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>안전</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>영구 삭제</translation>
    </message>
</context>
<context>
    <name>Cleaner</name>
    <message>
        <source>delete permanently</source>
        <translation>영구 삭제</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>used</source>
        <translation>사용됨</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Dustvane Website</source>
        <translation>Dustvane 웹사이트</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Dustvane을 계속 실행할까요?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>창을 닫아도 Dustvane이 시스템 트레이에 남아 예약 검사와 공간 부족 알림이 계속 작동합니다. 트레이 아이콘에서 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>내 선택 기억하기</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>트레이에 두기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>휴지통(모든 드라이브)</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>이동할 항목이 없습니다</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>항목 1개</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1을(를) 휴지통으로 이동했습니다</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1을(를) 휴지통으로 이동했습니다. %2은(는) 이동할 수 없었습니다</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>제거할 로컬 스냅샷이 없습니다</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>스냅샷이 제거되지 않았습니다</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>스냅샷 %2개 중 %1개를 제거했습니다</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>시뮬레이터 정리 실패: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>사용할 수 없는 시뮬레이터 기기 1개를 삭제했습니다</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>사용할 수 없는 시뮬레이터 기기 %1개를 삭제했습니다</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>사용할 수 없는 시뮬레이터 기기가 없습니다 — 삭제할 항목이 없습니다</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>Xcode가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Review in Finder</source>
        <translation>Finder에서 검토</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>스냅샷 제거</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>사용할 수 없는 항목 삭제</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>정리에서 정리</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Xcode 열기</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Time Machine 로컬 스냅샷</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Time Machine이 백업 드라이브에 연결될 때까지 macOS가 이 디스크에 보관하는 매시간 스냅샷입니다. 공간이 부족하면 macOS가 해제합니다. 지금 제거해도 안전하지만 해당 복원 지점은 사라집니다.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>iPhone 및 iPad 백업</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Finder에서 만든 기기 백업입니다. 더 최근 백업이나 iCloud 백업이 있으면 Finder(일반 → 백업 관리)에서 오래된 백업을 삭제하십시오.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Xcode 기기 지원 파일</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>연결했던 모든 iOS, watchOS 및 tvOS 버전에서 Xcode가 복사한 디버그 심볼입니다. 다음에 해당 기기를 연결하면 Xcode가 다시 복사합니다.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>iOS 시뮬레이터 기기</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>시뮬레이터 기기와 해당 앱 데이터입니다. 사용할 수 없는 기기(더 이상 없는 런타임용)는 제거해도 안전합니다.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>시뮬레이터 런타임 및 캐시</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Xcode가 다운로드한 iOS, watchOS 및 visionOS 시뮬레이터 런타임과 공유 캐시입니다. 사용하지 않는 런타임은 Xcode › 설정 › 구성 요소에서 제거하십시오.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>앱 캐시</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>앱이 라이브러리 폴더에 보관하는 캐시입니다. 안전한 항목은 정리에서 정리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>홈 폴더의 숨겨진 폴더</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>개발자 도구와 앱이 .cache, .npm, .nvm 같은 숨겨진 폴더에 보관하는 캐시, 설정 및 설치 파일입니다. 캐시는 지워도 안전하지만 도구 설치 파일은 그대로 두십시오.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode 아카이브</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>배포를 위해 아카이브한 빌드입니다. 충돌 보고서를 심볼화하는 데 필요할 수 있는 빌드는 보관하십시오.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker 디스크 이미지</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Docker 이미지와 컨테이너를 담고 있는 가상 디스크입니다. “docker system prune” 또는 Docker Desktop 설정으로 크기를 줄이십시오.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Mail 첨부 파일</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>첨부 파일을 연 후 Mail이 저장한 사본입니다. 원본은 메일함에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>메시지 첨부 파일</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>대화에 포함된 사진, 비디오 및 파일입니다. 대화의 일관성을 유지하려면 메시지(설정 → 일반 → 저장 공간)에서 큰 항목을 제거하십시오.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>시스템 캐시</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>모든 사용자와 시스템 서비스가 공유하는 캐시입니다. macOS가 자동으로 정리합니다.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>시스템 로그 및 진단</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>통합 로그 및 진단 보고서입니다. macOS가 자동으로 순환하고 삭제합니다.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>가상 메모리 및 잠자기 이미지</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>스왑 파일과 최대 절전 이미지입니다. 메모리 사용량에 따라 늘거나 줄며 재시동하면 초기화됩니다.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>macOS 에셋 및 업데이트</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>다운로드된 시스템 에셋(서체, 사전, 언어 및 AI 모델)과 준비된 소프트웨어 업데이트입니다.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>기타 라이브러리 데이터</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>라이브러리 폴더의 나머지 모든 항목: 환경설정, 키체인, 로그 및 시스템 서비스 데이터입니다.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>시스템 데이터베이스 및 임시 파일</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>macOS 서비스가 사용하는 데이터베이스와 앱별 임시 폴더입니다. macOS가 관리합니다.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>앱 데이터 및 컨테이너</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>앱이 사용자를 위해 보관하는 설정, 데이터베이스 및 파일입니다. 앱의 데이터는 앱을 제거하거나 앱 내에서 삭제하십시오.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>스냅샷 1개</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>스냅샷 %1개</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>기기 1개</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>기기 %1개</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>업데이트를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>이 업데이트는 Dustvane 서버에 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>업데이트 크기가 예상과 다릅니다.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>업데이트를 다운로드할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>업데이트를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>업데이트가 게시된 체크섬과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>업데이트를 열 수 없습니다.</translation>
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
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
</context>
</TS>
