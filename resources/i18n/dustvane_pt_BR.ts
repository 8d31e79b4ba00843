<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppGuard</name>
    <message>
        <source>Password managers, input methods, security and device-management agents, VPNs</source>
        <translation>Gerenciadores de senhas, métodos de entrada, agentes de segurança e de gerenciamento de dispositivos, VPNs</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof is missing</source>
        <translation>Não foi possível verificar os arquivos abertos: o lsof não está instalado</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof did not finish in time</source>
        <translation>Não foi possível verificar os arquivos abertos: o lsof não terminou a tempo</translation>
    </message>
    <message>
        <source>Open files could not be checked: lsof failed with exit code %1</source>
        <translation>Não foi possível verificar os arquivos abertos: o lsof falhou com o código de saída %1</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>Restored %Ln file(s)</source>
        <translation>
            <numerusform>%Ln arquivo restaurado</numerusform>
            <numerusform>%Ln arquivos restaurados</numerusform>
        </translation>
    </message>
    <message>
        <source>These are sample results: nothing on the disk was changed</source>
        <translation>Estes são resultados de exemplo: nada foi alterado no disco</translation>
    </message>
    <message>
        <source>Can&apos;t undo while files are being moved to the %1</source>
        <translation>Não é possível desfazer enquanto arquivos são movidos para a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) moved to the Trash</source>
        <translation>
            <numerusform>%n arquivo (%1) movido para a Lixeira</numerusform>
            <numerusform>%n arquivos (%1) movidos para a Lixeira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n in use, skipped</source>
        <translation>
            <numerusform> · %n em uso, ignorado</numerusform>
            <numerusform> · %n em uso, ignorados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temporary files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>Scratch files that apps and the system create while working. They are not needed once the app closes.</source>
        <translation>Arquivos de rascunho que os apps e o sistema criam enquanto trabalham. Não são mais necessários depois que o app é fechado.</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>Caches de apps</translation>
    </message>
    <message>
        <source>Data apps keep to load faster. Apps rebuild these automatically the next time they need them.</source>
        <translation>Dados que os apps guardam para carregar mais rápido. Os apps os recriam automaticamente quando precisarem deles.</translation>
    </message>
    <message>
        <source>Browser caches</source>
        <translation>Caches de navegadores</translation>
    </message>
    <message>
        <source>Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched.</source>
        <translation>Imagens, scripts e páginas em cache. Logins, histórico, favoritos e senhas nunca são tocados.</translation>
    </message>
    <message>
        <source>Logs &amp; crash reports</source>
        <translation>Registros e relatórios de falhas</translation>
    </message>
    <message>
        <source>Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem.</source>
        <translation>Registros de diagnóstico e relatórios de falhas. Úteis apenas para investigar um problema recente.</translation>
    </message>
    <message>
        <source>QuickLook cache</source>
        <translation>Cache da Visualização Rápida</translation>
    </message>
    <message>
        <source>Preview images of your files. They are regenerated the next time you open a folder.</source>
        <translation>Imagens de pré-visualização dos seus arquivos. Elas são recriadas na próxima vez que você abrir uma pasta.</translation>
    </message>
    <message>
        <source>QuickLook thumbnails</source>
        <translation>Miniaturas da Visualização Rápida</translation>
    </message>
    <message>
        <source>Old installers</source>
        <translation>Instaladores antigos</translation>
    </message>
    <message>
        <source>Disk images and installer packages in your Downloads folder. Review in case you still need an installer.</source>
        <translation>Imagens de disco e pacotes de instalação na sua pasta Downloads. Revise caso ainda precise de algum instalador.</translation>
    </message>
    <message>
        <source>Developer caches</source>
        <translation>Caches de desenvolvimento</translation>
    </message>
    <message>
        <source>Package manager caches and build output. Removing them is safe, but the next build or install will be slower.</source>
        <translation>Caches de gerenciadores de pacotes e resultados de compilação. Removê-los é seguro, mas a próxima compilação ou instalação será mais lenta.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Caches do simulador</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Items you have already deleted. Emptying cannot be undone.</source>
        <translation>Itens que você já apagou. Esvaziar não pode ser desfeito.</translation>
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
        <translation>apagar permanentemente</translation>
    </message>
</context>
<context>
    <name>CleanupPage</name>
    <message>
        <source>%1 is running</source>
        <translation>%1 está em execução</translation>
    </message>
    <message>
        <source>Nothing left to clean. Rescan any time.</source>
        <translation>Nada para limpar. Analise novamente quando quiser.</translation>
    </message>
    <message>
        <source>Some folders need Full Disk Access.</source>
        <translation>Algumas pastas exigem Acesso Total ao Disco.</translation>
    </message>
    <message>
        <source>Some folders may need Full Disk Access.</source>
        <translation>Algumas pastas podem exigir Acesso Total ao Disco.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes do Sistema</translation>
    </message>
    <message>
        <source>These files need administrator rights.</source>
        <translation>Estes arquivos exigem permissão de administrador.</translation>
    </message>
    <message>
        <source>Some folders need administrator rights.</source>
        <translation>Algumas pastas exigem permissão de administrador.</translation>
    </message>
    <message>
        <source>%1 is open. Quit it to include its cache.</source>
        <translation>%1 está aberto. Encerre-o para incluir o cache.</translation>
    </message>
    <message>
        <source>%1 are open. Quit them to include their caches.</source>
        <translation>%1 estão abertos. Encerre-os para incluir os caches.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Maiores itens</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar no %1</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Mostrar mais %1</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Nada analisado ainda</translation>
    </message>
    <message>
        <source>Find caches, temporary files and leftovers.</source>
        <translation>Encontre caches, arquivos temporários e sobras.</translation>
    </message>
    <message>
        <source>Start Smart Scan</source>
        <translation>Iniciar Análise inteligente</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>Itens verificados</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpando</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Limpeza concluída</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrados</translation>
    </message>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Requer Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Requer administrador</translation>
    </message>
    <message>
        <source>Select recommended</source>
        <translation>Selecionar recomendados</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>%1 can be cleaned</source>
        <translation>%1 podem ser limpos</translation>
    </message>
    <message>
        <source>SAFE TO CLEAN</source>
        <translation>SEGURO PARA LIMPAR</translation>
    </message>
    <message>
        <source>REVIEW BEFORE CLEANING</source>
        <translation>REVISAR ANTES DE LIMPAR</translation>
    </message>
    <message>
        <source>CANNOT BE UNDONE</source>
        <translation>NÃO PODE SER DESFEITO</translation>
    </message>
    <message>
        <source>deleted permanently</source>
        <translation>apagados permanentemente</translation>
    </message>
    <message>
        <source> · some need admin</source>
        <translation> · alguns exigem permissão de administrador</translation>
    </message>
    <message>
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected%3</source>
        <translation>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selecionados%3</translation>
    </message>
    <message>
        <source>Clean %1</source>
        <translation>Limpar %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Available before</source>
        <translation>Disponível antes</translation>
    </message>
    <message>
        <source>Available now</source>
        <translation>Disponível agora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Some files need administrator rights.&lt;/b&gt; Restart Dustvane as administrator and clean again to remove them.</source>
        <translation>&lt;b&gt;Alguns arquivos precisam de permissões de administrador.&lt;/b&gt; Reinicie o Dustvane como administrador e limpe de novo para removê-los.</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nada foi removido.</translation>
    </message>
    <message>
        <source>Items were deleted permanently.</source>
        <translation>Os itens foram apagados permanentemente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left caches of running apps alone:&lt;/b&gt; %1. Quit them and clean again to include them.</source>
        <translation>&lt;b&gt;Caches de apps em execução foram mantidos:&lt;/b&gt; %1. Feche-os e limpe de novo para incluí-los.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1.&lt;/b&gt; Any file could have been in use, so every file was left in place.</source>
        <translation>&lt;b&gt;%1.&lt;/b&gt; Qualquer arquivo poderia estar em uso, então todos foram mantidos no lugar.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln file(s) skipped&lt;/b&gt; because they were in use or protected. Quit the apps using them and rescan to remove them.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln arquivo ignorado&lt;/b&gt; porque estava em uso ou protegido. Feche os apps que o usam e analise novamente para removê-lo.</numerusform>
            <numerusform>&lt;b&gt;%Ln arquivos ignorados&lt;/b&gt; porque estavam em uso ou protegidos. Feche os apps que os usam e analise novamente para removê-los.</numerusform>
        </translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more item(s)</source>
        <translation>
            <numerusform>e mais %Ln item</numerusform>
            <numerusform>e mais %Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved to the Trash. What the Trash held before is gone for good.</source>
        <translation>Movido para a Lixeira. O que já estava na Lixeira foi apagado para sempre.</translation>
    </message>
    <message>
        <source>Moved to the Trash. You can still restore anything.</source>
        <translation>Movido para a Lixeira. Você ainda pode restaurar qualquer item.</translation>
    </message>
    <message>
        <source>moved to the Trash</source>
        <translation>movidos para a Lixeira</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Última abertura</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionado</translation>
    </message>
</context>
<context>
    <name>LargeFilesPage</name>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espaço</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Find what&apos;s taking up space</source>
        <translation>Descubra o que está ocupando espaço</translation>
    </message>
    <message>
        <source>Big files in your home folder. You decide what goes.</source>
        <translation>Arquivos grandes na sua pasta de início. Você decide o que sai.</translation>
    </message>
    <message>
        <source>Find large files</source>
        <translation>Encontrar arquivos grandes</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Largest so far</source>
        <translation>Os maiores até agora</translation>
    </message>
    <message>
        <source>Looking for large files…</source>
        <translation>Procurando arquivos grandes…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sem uso</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Buscar arquivos</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar no %1</translation>
    </message>
    <message>
        <source>Home folder · over %1</source>
        <translation>Pasta de início · acima de %1</translation>
    </message>
    <message>
        <source>No files over %1 in your home folder.</source>
        <translation>Nenhum arquivo acima de %1 na sua pasta de início.</translation>
    </message>
    <message>
        <source>No files match.</source>
        <translation>Nenhum arquivo corresponde.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selected of %3 · %n file(s)</source>
        <translation>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selecionados de %3 · %n arquivo</numerusform>
            <numerusform>&lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; selecionados de %3 · %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unused %n+ month(s)</source>
        <translation>
            <numerusform>Sem uso há %n+ mês</numerusform>
            <numerusform>Sem uso há %n+ meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Moving files to the Trash…</source>
        <translation>Movendo arquivos para a Lixeira…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 is almost full. Run Smart Scan to free up space.</source>
        <translation>“%1” está quase cheio. Execute a Análise inteligente para liberar espaço.</translation>
    </message>
    <message>
        <source>Dustvane was updated to version %1.</source>
        <translation>O Dustvane foi atualizado para a versão %1.</translation>
    </message>
    <message>
        <source>Dustvane is already running but does not respond. Quit it and try again.</source>
        <translation>O Dustvane já está em execução, mas não responde. Encerre-o e tente novamente.</translation>
    </message>
    <message>
        <source>Dustvane can&apos;t start: it could not set up the check that keeps it from running twice.</source>
        <translation>Não é possível iniciar o Dustvane: não foi possível configurar a verificação que impede que ele seja executado duas vezes.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Another System Data action is still running. Try again when it has finished.</source>
        <translation>Outra ação de Dados do Sistema ainda está em andamento. Tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>A cleanup is already running. Clean again once its report is shown.</source>
        <translation>Já há uma limpeza em andamento. Limpe de novo quando o relatório dela for exibido.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>About Dustvane</source>
        <translation>Sobre o Dustvane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Encerrar o Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análise inteligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Encontrar arquivos grandes</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espaço</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Dados do Sistema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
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
        <translation>Trazer tudo para a frente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir pasta de registros</translation>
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
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Entrar em tela cheia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Dustvane Website</source>
        <translation>Site do Dustvane</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dustvane is up to date</source>
        <translation>O Dustvane está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the latest version.</source>
        <translation>A versão %1 é a mais recente.</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Há uma atualização disponível</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>A versão %1 está disponível. Você tem a %2.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Não foi possível procurar atualizações</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Baixando a atualização…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>The update is ready</source>
        <translation>A atualização está pronta</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and verified.</source>
        <translation>A versão %1 foi baixada e verificada.</translation>
    </message>
    <message>
        <source>Dustvane quits to install it.</source>
        <translation>O Dustvane será encerrado para instalá-la.</translation>
    </message>
    <message>
        <source>You can install it once the cleanup has finished.</source>
        <translation>Você poderá instalá-la quando a limpeza terminar.</translation>
    </message>
    <message>
        <source>You can install it once the System Data action has finished.</source>
        <translation>Você poderá instalá-la quando a ação de Dados do Sistema terminar.</translation>
    </message>
    <message>
        <source>Installing the update…</source>
        <translation>Instalando a atualização…</translation>
    </message>
    <message>
        <source>Drag Dustvane to Applications in the window that opens to replace this version.</source>
        <translation>Arraste o Dustvane para Aplicativos na janela que se abrir para substituir esta versão.</translation>
    </message>
    <message>
        <source>The new version opens in your package installer. Dustvane quits so that it can be replaced.</source>
        <translation>A nova versão é aberta no instalador de pacotes. O Dustvane é encerrado para que possa ser substituído.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Version %1 is installed.</source>
        <translation>A versão %1 está instalada.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Permanent delete is on. These files can&apos;t be recovered.</source>
        <translation>Apagar permanentemente está ativado. Estes arquivos não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>Clean %1?</source>
        <translation>Limpar %1?</translation>
    </message>
    <message>
        <source>Clean and delete</source>
        <translation>Limpar e apagar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Keep Dustvane running?</source>
        <translation>Manter o Dustvane em execução?</translation>
    </message>
    <message>
        <source>Dustvane can stay in the system tray when you close the window, so scheduled scans and low space alerts keep working. You can open it again from the tray icon.</source>
        <translation>O Dustvane pode ficar na bandeja do sistema quando você fecha a janela, e as análises agendadas e os alertas de pouco espaço continuam funcionando. Você pode abri-lo de novo pelo ícone da bandeja.</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Lembrar minha escolha</translation>
    </message>
    <message>
        <source>You can change this in Settings.</source>
        <translation>Você pode mudar isso em Ajustes.</translation>
    </message>
    <message>
        <source>Keep in tray</source>
        <translation>Manter na bandeja</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t show %1 in %2</source>
        <translation>Não foi possível mostrar %1 no %2</translation>
    </message>
    <message>
        <source>Emptying the Trash can&apos;t be undone. Everything else goes to the Trash.</source>
        <translation>Esvaziar a Lixeira não pode ser desfeito. Todo o resto vai para a Lixeira.</translation>
    </message>
    <message>
        <source>Everything will be moved to the Trash, so you can restore it later.</source>
        <translation>Tudo será movido para a Lixeira, então você poderá restaurar depois.</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Scanned %1</source>
        <translation>Última análise: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análise inteligente</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Saúde do disco</translation>
    </message>
    <message>
        <source>System files protected</source>
        <translation>Arquivos do sistema protegidos</translation>
    </message>
    <message>
        <source>Freed this month</source>
        <translation>Liberado este mês</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Análise agendada</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>livres de %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>%1 ready to clean</source>
        <translation>%1 prontos para limpar</translation>
    </message>
    <message>
        <source>Your startup disk is almost full</source>
        <translation>Seu disco de inicialização está quase cheio</translation>
    </message>
    <message>
        <source>Keep your disk in shape</source>
        <translation>Mantenha seu disco em forma</translation>
    </message>
    <message>
        <source>%1 purgeable</source>
        <translation>%1 purgáveis</translation>
    </message>
    <message>
        <source>Apps, documents &amp; system</source>
        <translation>Apps, documentos e sistema</translation>
    </message>
    <message>
        <source>Reclaimable</source>
        <translation>Recuperável</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Never scanned</source>
        <translation>Nunca analisado</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Última análise</translation>
    </message>
    <message>
        <source>Top recommendations</source>
        <translation>Principais recomendações</translation>
    </message>
    <message>
        <source>What Smart Scan looks at</source>
        <translation>O que a Análise inteligente examina</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Startup disk</source>
        <translation>Disco de inicialização</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Recycle Bin (all drives)</source>
        <translation>Lixeira (todas as unidades)</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Ask every time</source>
        <translation>Perguntar sempre</translation>
    </message>
    <message>
        <source>Keep running in the tray</source>
        <translation>Continuar na bandeja</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Encerrar o Dustvane</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Choose a folder to exclude</source>
        <translation>Escolha uma pasta para ignorar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Recommended. Turn off to delete files permanently.</source>
        <translation>Recomendado. Desative para apagar os arquivos permanentemente.</translation>
    </message>
    <message>
        <source>Large file size</source>
        <translation>Tamanho de arquivo grande</translation>
    </message>
    <message>
        <source>Consider files old after</source>
        <translation>Considerar arquivos antigos após</translation>
    </message>
    <message>
        <source>Used by the “Unused” filter.</source>
        <translation>Usado pelo filtro “Sem uso”.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Starts Dustvane in the background so scheduled scans can run.</source>
        <translation>Abre o Dustvane em segundo plano para que as análises agendadas possam ser executadas.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Análise agendada</translation>
    </message>
    <message>
        <source>Scans when Dustvane starts if the last scan is older than this. Never cleans on its own.</source>
        <translation>Analisa quando o Dustvane abre se a última análise for mais antiga que isso. Nunca limpa sozinho.</translation>
    </message>
    <message>
        <source>Low space alerts</source>
        <translation>Alertas de pouco espaço</translation>
    </message>
    <message>
        <source>Warn when free space drops below 10%.</source>
        <translation>Avisar quando o espaço livre ficar abaixo de 10%.</translation>
    </message>
    <message>
        <source>Show Dustvane in the menu bar</source>
        <translation>Mostrar o Dustvane na barra de menus</translation>
    </message>
    <message>
        <source>Closing the window keeps Dustvane running there, so scheduled scans and low space alerts keep working.</source>
        <translation>Ao fechar a janela, o Dustvane continua em execução ali, e as análises agendadas e os alertas de pouco espaço continuam funcionando.</translation>
    </message>
    <message>
        <source>When closing the window</source>
        <translation>Ao fechar a janela</translation>
    </message>
    <message>
        <source>In the tray, Dustvane keeps running so scheduled scans and low space alerts keep working.</source>
        <translation>Na bandeja, o Dustvane continua em execução, e as análises agendadas e os alertas de pouco espaço continuam funcionando.</translation>
    </message>
    <message>
        <source>System default (%1)</source>
        <translation>Padrão do sistema (%1)</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Dustvane couldn&apos;t restart. The new language applies the next time it starts.</source>
        <translation>O Dustvane não pôde ser reiniciado. O novo idioma será aplicado na próxima vez que ele abrir.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow the system, or always use light or dark.</source>
        <translation>Seguir o sistema ou usar sempre claro ou escuro.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Dustvane restarts to switch languages.</source>
        <translation>O Dustvane reinicia para trocar de idioma.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Never touch these</source>
        <translation>Nunca mexer nestes</translation>
    </message>
    <message>
        <source>Folders and patterns Dustvane always skips.</source>
        <translation>Pastas e padrões que o Dustvane sempre ignora.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exceções</translation>
    </message>
    <message>
        <source>Protected system locations</source>
        <translation>Locais do sistema protegidos</translation>
    </message>
    <message>
        <source>%1 — always skipped.</source>
        <translation>%1 — sempre ignorados.</translation>
    </message>
    <message>
        <source>Protected apps</source>
        <translation>Apps protegidos</translation>
    </message>
    <message>
        <source>%1 — their data is never cleaned. Caches of running apps and open files are skipped too.</source>
        <translation>%1 — seus dados nunca são limpos. Caches de apps em execução e arquivos abertos também são ignorados.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Open logs</source>
        <translation>Abrir registros</translation>
    </message>
    <message>
        <source>Permissions &amp; about</source>
        <translation>Permissões e informações</translation>
    </message>
    <message>
        <source>Every cleanup writes a log you can review. Dustvane checks for updates when it starts.</source>
        <translation>Cada limpeza grava um registro que você pode revisar. O Dustvane verifica atualizações ao abrir.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Needed to clean Safari&apos;s cache and the Trash.</source>
        <translation>Necessário para limpar o cache do Safari e a Lixeira.</translation>
    </message>
    <message>
        <source>Administrator access</source>
        <translation>Acesso de administrador</translation>
    </message>
    <message>
        <source>Dustvane is running as administrator and can clean Windows Update files.</source>
        <translation>O Dustvane está em execução como administrador e pode limpar arquivos do Windows Update.</translation>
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
        <translation>Necessário apenas para limpar sobras do Windows Update.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Couldn&apos;t set Dustvane to start at login.</source>
        <translation>Não foi possível configurar o Dustvane para iniciar ao iniciar a sessão.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop Dustvane from starting at login.</source>
        <translation>Não foi possível impedir que o Dustvane inicie ao iniciar a sessão.</translation>
    </message>
    <message>
        <source>Dustvane can restart once the current task has finished.</source>
        <translation>O Dustvane poderá reiniciar quando a tarefa atual terminar.</translation>
    </message>
    <message>
        <source>Files bigger than this appear in the Space Map.</source>
        <translation>Arquivos maiores que isso aparecem no Mapa de espaço.</translation>
    </message>
    <message>
        <source>Show Dustvane in the panel</source>
        <translation>Mostrar o Dustvane no painel</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Move items to the Trash</source>
        <translation>Mover itens para a Lixeira</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Smart Scan</source>
        <translation>Análise inteligente</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Space Map</source>
        <translation>Mapa de espaço</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Dados do Sistema</translation>
    </message>
    <message>
        <source>%1 available of %2</source>
        <translation>%1 disponíveis de %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Expandir barra lateral</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Recolher barra lateral</translation>
    </message>
</context>
<context>
    <name>SystemData</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Nothing to move</source>
        <translation>Nada para mover</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation>%1 movido para a Lixeira</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash, %2 couldn&apos;t be moved</source>
        <translation>%1 movido para a Lixeira, não foi possível mover %2</translation>
    </message>
    <message>
        <source>There are no local snapshots to remove</source>
        <translation>Não há instantâneos locais para remover</translation>
    </message>
    <message>
        <source>Snapshots were not removed</source>
        <translation>Os instantâneos não foram removidos</translation>
    </message>
    <message>
        <source>Removed %1 of %2 snapshots</source>
        <translation>%1 de %2 instantâneos removidos</translation>
    </message>
    <message>
        <source>Simulator cleanup failed: %1</source>
        <translation>Falha na limpeza do simulador: %1</translation>
    </message>
    <message>
        <source>Deleted 1 unavailable simulator device</source>
        <translation>1 dispositivo de simulador indisponível apagado</translation>
    </message>
    <message>
        <source>Deleted %1 unavailable simulator devices</source>
        <translation>%1 dispositivos de simulador indisponíveis apagados</translation>
    </message>
    <message>
        <source>No unavailable simulator devices — nothing to delete</source>
        <translation>Nenhum dispositivo de simulador indisponível — nada para apagar</translation>
    </message>
    <message>
        <source>Xcode isn&apos;t installed</source>
        <translation>O Xcode não está instalado</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Remove snapshots</source>
        <translation>Remover instantâneos</translation>
    </message>
    <message>
        <source>Delete unavailable</source>
        <translation>Apagar indisponíveis</translation>
    </message>
    <message>
        <source>Clean in Cleanup</source>
        <translation>Limpar em Limpeza</translation>
    </message>
    <message>
        <source>Open Xcode</source>
        <translation>Abrir o Xcode</translation>
    </message>
    <message>
        <source>Time Machine local snapshots</source>
        <translation>Instantâneos locais do Time Machine</translation>
    </message>
    <message>
        <source>Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. macOS frees them when space runs low; removing them now is safe, but you lose those restore points.</source>
        <translation>Instantâneos de hora em hora que o macOS mantém neste disco até o Time Machine alcançar o disco de backup. O macOS os libera quando falta espaço; removê-los agora é seguro, mas você perde esses pontos de restauração.</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad backups</source>
        <translation>Backups de iPhone e iPad</translation>
    </message>
    <message>
        <source>Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once a newer or iCloud backup exists.</source>
        <translation>Backups de dispositivos feitos pelo Finder. Apague os antigos no Finder (Geral → Gerenciar Backups) quando houver um backup mais recente ou no iCloud.</translation>
    </message>
    <message>
        <source>Xcode device support</source>
        <translation>Suporte a dispositivos do Xcode</translation>
    </message>
    <message>
        <source>Debug symbols Xcode copies from every iOS, watchOS and tvOS version you&apos;ve connected. Xcode copies them again the next time you connect that device.</source>
        <translation>Símbolos de depuração que o Xcode copia de cada versão do iOS, watchOS e tvOS que você conectou. O Xcode os copia novamente na próxima vez que você conectar o dispositivo.</translation>
    </message>
    <message>
        <source>iOS Simulator devices</source>
        <translation>Dispositivos do Simulador iOS</translation>
    </message>
    <message>
        <source>Simulator devices and their app data. Removing unavailable devices (for runtimes you no longer have) is safe.</source>
        <translation>Dispositivos do simulador e os dados dos apps deles. Remover dispositivos indisponíveis (de runtimes que você não tem mais) é seguro.</translation>
    </message>
    <message>
        <source>Simulator runtimes &amp; caches</source>
        <translation>Runtimes e caches do simulador</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. Remove runtimes you don&apos;t use in Xcode › Settings › Components.</source>
        <translation>Runtimes de simulador de iOS, watchOS e visionOS que o Xcode baixou, além dos caches compartilhados. Remova os que você não usa em Xcode › Ajustes › Componentes.</translation>
    </message>
    <message>
        <source>Your app caches</source>
        <translation>Caches dos seus apps</translation>
    </message>
    <message>
        <source>Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup.</source>
        <translation>Caches que os apps guardam na sua pasta Biblioteca. Os seguros podem ser limpos em Limpeza.</translation>
    </message>
    <message>
        <source>Hidden folders in your home folder</source>
        <translation>Pastas ocultas na sua pasta de início</translation>
    </message>
    <message>
        <source>Caches, settings and installs that developer tools and apps keep in hidden folders such as .cache, .npm and .nvm. Caches are safe to clear; keep tool installs.</source>
        <translation>Caches, ajustes e instalações que ferramentas de desenvolvimento e apps guardam em pastas ocultas como .cache, .npm e .nvm. Os caches podem ser limpos com segurança; mantenha as ferramentas instaladas.</translation>
    </message>
    <message>
        <source>Xcode archives</source>
        <translation>Arquivos do Xcode</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep the ones you may need to symbolicate crash reports for.</source>
        <translation>Compilações que você arquivou para distribuição. Mantenha as que você pode precisar para simbolizar relatórios de falhas.</translation>
    </message>
    <message>
        <source>Docker disk image</source>
        <translation>Imagem de disco do Docker</translation>
    </message>
    <message>
        <source>The virtual disk holding Docker&apos;s images and containers. Shrink it with “docker system prune” or Docker Desktop&apos;s settings.</source>
        <translation>O disco virtual que guarda as imagens e os contêineres do Docker. Reduza-o com “docker system prune” ou nos ajustes do Docker Desktop.</translation>
    </message>
    <message>
        <source>Mail attachments</source>
        <translation>Anexos do Mail</translation>
    </message>
    <message>
        <source>Attachments Mail saved after you opened them. The originals stay in your mailbox.</source>
        <translation>Anexos que o Mail salvou depois que você os abriu. Os originais continuam na sua caixa de correio.</translation>
    </message>
    <message>
        <source>Messages attachments</source>
        <translation>Anexos do Mensagens</translation>
    </message>
    <message>
        <source>Photos, videos and files from your conversations. Remove large ones from Messages (Settings → General → Storage) to keep chats consistent.</source>
        <translation>Fotos, vídeos e arquivos das suas conversas. Remova os grandes pelo Mensagens (Ajustes → Geral → Armazenamento) para manter as conversas consistentes.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>Caches do sistema</translation>
    </message>
    <message>
        <source>Caches shared by all users and system services. macOS trims these itself.</source>
        <translation>Caches compartilhados por todos os usuários e serviços do sistema. O macOS os reduz sozinho.</translation>
    </message>
    <message>
        <source>System logs &amp; diagnostics</source>
        <translation>Registros e diagnósticos do sistema</translation>
    </message>
    <message>
        <source>Unified logs and diagnostic reports. macOS rotates and deletes them automatically.</source>
        <translation>Registros unificados e relatórios de diagnóstico. O macOS os alterna e apaga automaticamente.</translation>
    </message>
    <message>
        <source>Virtual memory &amp; sleep image</source>
        <translation>Memória virtual e imagem de repouso</translation>
    </message>
    <message>
        <source>Swap files and the hibernation image. They grow and shrink with memory use and reset when you restart.</source>
        <translation>Arquivos de troca e a imagem de hibernação. Eles crescem e diminuem com o uso de memória e são redefinidos quando você reinicia.</translation>
    </message>
    <message>
        <source>macOS assets &amp; updates</source>
        <translation>Recursos e atualizações do macOS</translation>
    </message>
    <message>
        <source>Downloaded system assets (fonts, dictionaries, language and AI models) and staged software updates.</source>
        <translation>Recursos do sistema baixados (fontes, dicionários, modelos de idioma e de IA) e atualizações de software preparadas.</translation>
    </message>
    <message>
        <source>Other Library data</source>
        <translation>Outros dados da Biblioteca</translation>
    </message>
    <message>
        <source>Everything else in your Library folder: preferences, keychains, logs, and data for system services.</source>
        <translation>Todo o resto da sua pasta Biblioteca: preferências, chaveiros, registros e dados de serviços do sistema.</translation>
    </message>
    <message>
        <source>System databases &amp; temporary files</source>
        <translation>Bancos de dados do sistema e arquivos temporários</translation>
    </message>
    <message>
        <source>Databases and per-app temporary folders used by macOS services. macOS manages these.</source>
        <translation>Bancos de dados e pastas temporárias por app usados pelos serviços do macOS. O macOS cuida deles.</translation>
    </message>
    <message>
        <source>App data &amp; containers</source>
        <translation>Dados e contêineres de apps</translation>
    </message>
    <message>
        <source>Settings, databases and files apps keep for you. Remove an app&apos;s data by uninstalling the app or from within the app.</source>
        <translation>Ajustes, bancos de dados e arquivos que os apps guardam para você. Remova os dados de um app desinstalando-o ou de dentro do próprio app.</translation>
    </message>
    <message>
        <source>1 snapshot</source>
        <translation>1 instantâneo</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 instantâneos</translation>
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
        <translation>%1 leva a um local protegido e não foi alterado</translation>
    </message>
    <message>
        <source>%1 leads to another folder and was left alone</source>
        <translation>%1 leva a outra pasta e não foi alterado</translation>
    </message>
    <message>
        <source>Items matching your exclusions were left alone</source>
        <translation>Os itens que correspondem às suas exceções não foram alterados</translation>
    </message>
    <message>
        <source>Items open in an app were left alone</source>
        <translation>Os itens abertos em um app não foram alterados</translation>
    </message>
    <message>
        <source>Review in %1</source>
        <translation>Revisar no %1</translation>
    </message>
</context>
<context>
    <name>SystemDataPage</name>
    <message>
        <source>Needs Full Disk Access</source>
        <translation>Requer Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>pelo menos %1</translation>
    </message>
    <message>
        <source>macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives aren&apos;t affected. macOS will ask for your administrator password.</source>
        <translation>O macOS removerá os instantâneos locais do Time Machine deste disco. Seus backups do Time Machine em outras unidades não serão afetados. O macOS pedirá sua senha de administrador.</translation>
    </message>
    <message>
        <source>Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.</source>
        <translation>Os dispositivos do simulador cujo runtime do iOS não está mais instalado serão apagados, junto com seus apps e dados.</translation>
    </message>
    <message>
        <source>%1 will be moved to the Trash. Xcode recreates it when you connect a device again.</source>
        <translation>%1 serão movidos para a Lixeira. O Xcode os recria quando você conectar um dispositivo de novo.</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Dados do Sistema</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>See what&apos;s inside System Data</source>
        <translation>Veja o que há em Dados do Sistema</translation>
    </message>
    <message>
        <source>Snapshots, backups, developer files, caches and more.</source>
        <translation>Instantâneos, backups, arquivos de desenvolvedor, caches e muito mais.</translation>
    </message>
    <message>
        <source>Scan System Data</source>
        <translation>Analisar Dados do Sistema</translation>
    </message>
    <message>
        <source>Measuring System Data…</source>
        <translation>Medindo Dados do Sistema…</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sem acesso</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>medido</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes do Sistema</translation>
    </message>
    <message>
        <source>You can reclaim</source>
        <translation>Você pode recuperar</translation>
    </message>
    <message>
        <source>Managed by macOS</source>
        <translation>Gerenciado pelo macOS</translation>
    </message>
    <message>
        <source>&lt;b&gt;Why Storage settings shows a bigger number&lt;/b&gt;&lt;br&gt;macOS works out System Data as whatever is left on the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without Full Disk Access, Dustvane also can&apos;t see protected folders, so its total is lower than what macOS reports.</source>
        <translation>&lt;b&gt;Por que os Ajustes de Armazenamento mostram um número maior&lt;/b&gt;&lt;br&gt;O macOS calcula os Dados do Sistema como tudo o que sobra no disco depois de Apps, Documentos, Fotos e suas outras categorias. Esse resto também inclui coisas que nenhum app consegue medir: o índice do Spotlight, instantâneos APFS, espaço purgável e arquivos do sistema restritos ao root. Sem Acesso Total ao Disco, o Dustvane também não vê pastas protegidas, então seu total é menor que o informado pelo macOS.</translation>
    </message>
    <message>
        <source>measured in System Data · &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt; you can act on</source>
        <translation>medidos em Dados do Sistema · você pode agir sobre &lt;b style=&apos;color:%1&apos;&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <translation>Maiores: %1</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Gerenciado pelo sistema</translation>
    </message>
    <message>
        <source>Needs administrator</source>
        <translation>Requer administrador</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Dustvane</source>
        <translation>Abrir o Dustvane</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análise inteligente</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Encontrar arquivos grandes</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 livres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Quit Dustvane</source>
        <translation>Encerrar o Dustvane</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações da atualização.</translation>
    </message>
    <message>
        <source>Could not save the update: %1</source>
        <translation>Não foi possível salvar a atualização: %1</translation>
    </message>
    <message>
        <source>The update is not on Dustvane&apos;s server.</source>
        <translation>A atualização não está no servidor do Dustvane.</translation>
    </message>
    <message>
        <source>The update has an unexpected size.</source>
        <translation>A atualização tem um tamanho inesperado.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>Could not read the update.</source>
        <translation>Não foi possível ler a atualização.</translation>
    </message>
    <message>
        <source>The update does not match the published checksum.</source>
        <translation>A atualização não corresponde à soma de verificação publicada.</translation>
    </message>
    <message>
        <source>Could not open the update.</source>
        <translation>Não foi possível abrir a atualização.</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
</context>
</TS>
