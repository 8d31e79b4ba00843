#include "ui/mac/macsupport.h"

#include <QtGlobal>

// macOS has its own implementation on top of the Objective-C runtime; this one serves every other platform.
#if !defined(Q_OS_MACOS)

#include <utility>

namespace macsupport {

namespace {

std::function<void()> &reopenHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void onDockReopen(std::function<void()> handler)
{
    reopenHandler() = std::move(handler);
}

bool guardStatusItemMenu()
{
    return true;
}

bool reopen()
{
    const std::function<void()> &handler = reopenHandler();
    if (!handler)
        return false;
    handler();
    return true;
}

bool hasDock()
{
    return false;
}

} // namespace macsupport

#endif
