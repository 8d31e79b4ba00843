<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>암호 관리자, 입력기, 보안 및 기기 관리 에이전트, VPN</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>열려 있는 파일을 확인할 수 없습니다: lsof가 없습니다</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>열려 있는 파일을 확인할 수 없습니다: lsof가 제시간에 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>열려 있는 파일을 확인할 수 없습니다: lsof가 종료 코드 %1(으)로 실패했습니다</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>파일 %Ln개를 복원했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>샘플 결과입니다. 디스크에서 변경된 항목은 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>파일을 %1(으)로 이동하는 동안에는 실행 취소할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>파일 %n개(%1)를 휴지통으로 이동했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · 사용 중인 %n개 건너뜀</numerusform>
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
        <translation>다운로드 폴더에 있는 디스크 이미지와 설치 패키지입니다. 아직 필요한 설치 프로그램이 있는지 확인하세요.</translation>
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
        <translation>이미 삭제한 항목입니다. 비우면 되돌릴 수 없습니다.</translation>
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
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 실행 중</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>정리할 항목이 없습니다. 언제든지 다시 검사하세요.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>일부 폴더에는 전체 디스크 접근 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>일부 폴더에는 전체 디스크 접근 권한이 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>이 파일에는 관리자 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>일부 폴더에는 관리자 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1이(가) 열려 있습니다. 캐시를 포함하려면 종료하세요.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1이(가) 열려 있습니다. 캐시를 포함하려면 종료하세요.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>가장 큰 항목</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>%1에서 보기</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>%1개 더 보기</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>아직 검사하지 않았습니다</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>캐시, 임시 파일 및 남은 파일을 찾습니다.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>스마트 검사 시작</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>확인한 항목</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>정리 중</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>정리 완료</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>found</source>
        <translation>발견됨</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>전체 디스크 접근 권한 필요</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>관리자 권한 필요</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>권장 항목 선택</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>%1 정리 가능</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>안전하게 정리 가능</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>정리 전 검토</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>되돌릴 수 없음</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>영구적으로 삭제됨</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · 일부는 관리자 권한 필요</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; 선택됨%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>%1 정리</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>정리 전 여유 공간</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>현재 여유 공간</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;일부 파일에는 관리자 권한이 필요합니다.&lt;/b&gt; Dustvane을 관리자로 다시 시작하고 다시 정리하면 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>제거된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>항목이 영구적으로 삭제되었습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;실행 중인 앱의 캐시는 그대로 두었습니다:&lt;/b&gt; %1. 앱을 종료하고 다시 정리하면 포함됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; 어떤 파일이든 사용 중일 수 있어 모든 파일을 그대로 두었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>사용 중이거나 보호되어 있어 &lt;b&gt;파일 %Ln개를 건너뛰었습니다&lt;/b&gt;. 사용 중인 앱을 종료하고 다시 검사하면 제거할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>예: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln개 항목</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>외 %Ln개 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>휴지통으로 이동했습니다. 휴지통에 있던 기존 항목은 영구적으로 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>휴지통으로 이동했습니다. 아직 무엇이든 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>휴지통으로 이동됨</translation>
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
    <name>LargeFilesModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>마지막으로 열어 본 날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>선택 안 됨</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>공간 맵</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>공간을 차지하는 항목 찾기</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>홈 폴더의 큰 파일입니다. 무엇을 정리할지는 직접 결정하세요.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>큰 파일 찾기</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>큰 파일</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>지금까지 가장 큰 파일</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>큰 파일을 찾는 중…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>미사용</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>%1에서 보기</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>홈 폴더 · %1 초과</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>홈 폴더에 %1보다 큰 파일이 없습니다.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>일치하는 파일이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>%3 중 &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; 선택됨 · 파일 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>%n개월 이상 미사용</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>파일을 휴지통으로 이동하는 중…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>‘%1’의 공간이 거의 가득 찼습니다. 스마트 검사를 실행하여 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>Dustvane이 버전 %1(으)로 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>Dustvane이 이미 실행 중이지만 응답하지 않습니다. 종료한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Dustvane을 시작할 수 없습니다: 중복 실행을 막는 검사를 설정하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>다른 시스템 데이터 작업이 아직 실행 중입니다. 끝난 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>이미 정리가 진행 중입니다. 정리 보고서가 표시된 후 다시 정리하세요.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>Dustvane 정보</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane 종료</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>스마트 검사</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>큰 파일 찾기</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>공간 맵</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>시스템 데이터</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>모두 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>가이드</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>로그 폴더 열기</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>사이드바 보기</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>사이드바 가리기</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>전체 화면 시작</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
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
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>Dustvane이 최신 상태입니다</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>버전 %1이(가) 최신 버전입니다.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>업데이트가 있습니다</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>업데이트를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>업데이트가 준비되었습니다</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>버전 %1을(를) 다운로드하고 확인했습니다.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>설치하려면 Dustvane이 종료됩니다.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>정리가 끝나면 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>시스템 데이터 작업이 끝나면 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>열리는 창에서 Dustvane을 응용 프로그램으로 드래그하여 이 버전을 교체하세요.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>새 버전이 패키지 설치 프로그램에서 열립니다. 교체될 수 있도록 Dustvane이 종료됩니다.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>버전 %1이(가) 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>영구 삭제가 켜져 있습니다. 이 파일들은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>%1을(를) 정리할까요?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>정리 및 삭제</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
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
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>%2에서 %1을(를) 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>휴지통 비우기는 되돌릴 수 없습니다. 나머지는 모두 휴지통으로 이동합니다.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>모든 항목이 휴지통으로 이동하므로 나중에 복원할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>마지막 검사: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>스마트 검사</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>디스크 상태</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>시스템 파일 보호됨</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>이번 달 확보한 공간</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>예약 검사</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>여유 공간 / 전체 %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>검토</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 정리 가능</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>시동 디스크가 거의 가득 찼습니다</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>디스크를 최상의 상태로 유지하세요</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 제거 가능</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>앱, 문서 및 시스템</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>확보 가능</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>검사한 적 없음</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>마지막 검사</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>추천 항목</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>스마트 검사 대상</translation>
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
    <message>
        <source>Files</source>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>시동 디스크</translation>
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
        <translation>3개월</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6개월</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12개월</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24개월</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>항상 묻기</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>트레이에서 계속 실행</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane 종료</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>제외할 폴더 선택</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>권장. 끄면 파일이 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>큰 파일 크기</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>오래된 파일로 간주하는 기간</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>‘미사용’ 필터에 사용됩니다.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows와 함께 시작</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>예약 검사를 실행할 수 있도록 Dustvane을 백그라운드에서 시작합니다.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>예약 검사</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>마지막 검사가 이보다 오래되었으면 Dustvane이 시작할 때 검사합니다. 스스로 정리하지는 않습니다.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>공간 부족 알림</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>여유 공간이 10% 미만으로 떨어지면 알립니다.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>메뉴 막대에 Dustvane 표시</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>창을 닫아도 Dustvane이 그곳에서 계속 실행되어 예약 검사와 공간 부족 알림이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>창을 닫을 때</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>트레이에서는 Dustvane이 계속 실행되어 예약 검사와 공간 부족 알림이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>시스템 기본값(%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>Dustvane을 다시 시작할 수 없습니다. 새 언어는 다음에 시작할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>시스템을 따르거나 항상 라이트 또는 다크를 사용합니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>언어를 바꾸려면 Dustvane이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>절대 건드리지 않을 항목</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Dustvane이 항상 건너뛰는 폴더와 패턴입니다.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>제외 항목</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>보호된 시스템 위치</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — 항상 건너뜁니다.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>보호된 앱</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — 이 앱의 데이터는 절대 정리되지 않습니다. 실행 중인 앱의 캐시와 열려 있는 파일도 건너뜁니다.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>로그 열기</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>권한 및 정보</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>정리할 때마다 확인할 수 있는 로그가 기록됩니다. Dustvane은 시작할 때 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Safari 캐시와 휴지통을 정리하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>관리자 권한</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>Dustvane이 관리자 권한으로 실행 중이며 Windows 업데이트 파일을 정리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Restart as admin</source>
        <translation>관리자로 다시 시작</translation>
    </message>
    <message>
        <source>Only needed to clean Windows Update leftovers.</source>
        <translation>Windows 업데이트 잔여 파일을 정리할 때만 필요합니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Dustvane을 로그인 시 시작하도록 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Dustvane의 로그인 시 시작을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>현재 작업이 끝나면 Dustvane을 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>이보다 큰 파일은 ‘공간 맵’에 표시됩니다.</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>패널에 Dustvane 표시</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n개월</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>항목을 휴지통으로 이동</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>스마트 검사</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>공간 맵</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>시스템 데이터</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%2 중 %1 사용 가능</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>사이드바 펼치기</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>사이드바 접기</translation>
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
        <translation>정리 화면에서 정리</translation>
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
        <translation>Finder에서 만든 기기 백업입니다. 더 최근 백업이나 iCloud 백업이 있으면 Finder(일반 → 백업 관리)에서 오래된 백업을 삭제하세요.</translation>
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
        <translation>Xcode가 다운로드한 iOS, watchOS 및 visionOS 시뮬레이터 런타임과 공유 캐시입니다. 사용하지 않는 런타임은 Xcode › 설정 › 구성 요소에서 제거하세요.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>앱 캐시</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>앱이 라이브러리 폴더에 보관하는 캐시입니다. 안전한 항목은 정리 화면에서 정리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>홈 폴더의 숨겨진 폴더</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>개발자 도구와 앱이 .cache, .npm, .nvm 같은 숨겨진 폴더에 보관하는 캐시, 설정 및 설치 파일입니다. 캐시는 지워도 안전하지만 도구 설치 파일은 그대로 두세요.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Xcode 아카이브</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>배포를 위해 아카이브한 빌드입니다. 충돌 보고서를 심볼화하는 데 필요할 수 있는 빌드는 보관하세요.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Docker 디스크 이미지</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>Docker 이미지와 컨테이너를 담고 있는 가상 디스크입니다. ‘docker system prune’ 또는 Docker Desktop 설정으로 크기를 줄이세요.</translation>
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
        <translation>대화에 포함된 사진, 비디오 및 파일입니다. 대화의 일관성을 유지하려면 메시지(설정 → 일반 → 저장 공간)에서 큰 항목을 제거하세요.</translation>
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
        <translation>앱이 사용자를 위해 보관하는 설정, 데이터베이스 및 파일입니다. 앱의 데이터는 앱을 제거하거나 앱 내에서 삭제하세요.</translation>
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
    <message>
        <source>%1 leads to a protected location and was left alone</source>
        <translation>%1은(는) 보호된 위치를 가리키므로 그대로 두었습니다</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1은(는) 다른 폴더를 가리키므로 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>제외 규칙과 일치하는 항목은 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>앱에서 열려 있는 항목은 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>%1에서 검토</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>전체 디스크 접근 권한 필요</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>최소 %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>macOS가 이 디스크의 로컬 Time Machine 스냅샷을 제거합니다. 다른 드라이브에 있는 Time Machine 백업에는 영향이 없습니다. macOS가 관리자 암호를 요청합니다.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>iOS 런타임이 더 이상 설치되어 있지 않은 시뮬레이터 기기가 앱 및 데이터와 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1이(가) 휴지통으로 이동됩니다. 기기를 다시 연결하면 Xcode가 다시 만듭니다.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>시스템 데이터</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>시스템 데이터에 무엇이 있는지 확인하세요</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>스냅샷, 백업, 개발자 파일, 캐시 등.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>시스템 데이터 검사</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>시스템 데이터 측정 중…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>접근 불가</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>측정됨</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>확보할 수 있는 항목</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>macOS가 관리</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;저장 공간 설정의 숫자가 더 큰 이유&lt;/b&gt;&lt;br&gt;macOS는 앱, 문서, 사진 및 기타 범주를 제외하고 디스크에 남은 모든 것을 시스템 데이터로 계산합니다. 그 나머지에는 어떤 앱도 측정할 수 없는 항목(Spotlight 색인, APFS 스냅샷, 제거 가능한 공간, root 전용 시스템 파일)도 포함됩니다. 전체 디스크 접근 권한이 없으면 Dustvane은 보호된 폴더도 볼 수 없으므로 합계가 macOS가 보고하는 값보다 작습니다.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>시스템 데이터에서 측정됨 · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; 처리 가능</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>가장 큰 항목: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>시스템이 관리</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>관리자 권한 필요</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Dustvane 열기</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>스마트 검사</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>큰 파일 찾기</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 남음</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Dustvane 종료</translation>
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
