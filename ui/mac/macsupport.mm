#include "ui/mac/macsupport.h"

#import <AppKit/AppKit.h>
#include <objc/runtime.h>

#if defined(GNUSTEP)
#include "ui/mac/gnustepcompat.h"
#endif

#include <utility>

// The Objective-C runtime behind the two hooks of macsupport.h. Both replacements are installed once and stay for
// the life of the process; everything here runs on the main thread.

namespace macsupport {

namespace {

std::function<void()> &reopenHandler()
{
    static std::function<void()> handler;
    return handler;
}

bool g_reopenInstalled = false;
// The delegate class's own reopen method before the trampoline replaced it; null when it had none.
IMP g_previousReopen = nullptr;
// Qt's tracking method before the guard replaced it; set once the guard is in place.
IMP g_previousTracking = nullptr;

// NSEvent types of mouse button presses and releases: left (1, 2), right (3, 4) and other buttons (25, 26).
constexpr unsigned long long kMouseButtonEvents = 0x600001EULL;

using ReopenMethod = BOOL (*)(id, SEL, id, BOOL);
using TrackingMethod = void (*)(id, SEL, id);

// A function as a method implementation and back. The detour through a function without parameters keeps the
// compiler from comparing the two signatures: every call goes through the signature the method really has.
template <typename Function>
IMP asImplementation(Function function)
{
    return reinterpret_cast<IMP>(reinterpret_cast<void (*)()>(function));
}

template <typename Function>
Function asFunction(IMP implementation)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(implementation));
}

bool mouseButtonEvent(unsigned long long type)
{
    return type < 64 && ((kMouseButtonEvents >> type) & 1ULL) != 0;
}

// applicationShouldHandleReopen:hasVisibleWindows: of the application delegate. The handler runs on every reopen,
// with or without visible windows; the delegate's own answer, where it has one, stays the answer.
BOOL reopenTrampoline(id self, SEL selector, id application, BOOL hasVisibleWindows)
{
    // A copy, so a handler that replaces itself while it runs is not destroyed under its own feet.
    if (const std::function<void()> handler = reopenHandler())
        handler();
    if (g_previousReopen)
        return asFunction<ReopenMethod>(g_previousReopen)(self, selector, application, hasVisibleWindows);
    return YES;
}

void installReopenTrampoline(Class delegateClass)
{
    // BOOL result, receiver, selector, the NSApplication argument and a BOOL argument.
    NSString *types = [NSString stringWithFormat:@"%s%s%s%s%s", "c", "@", ":", "@", "c"];
    g_previousReopen = class_replaceMethod(delegateClass,
                                           NSSelectorFromString(@"applicationShouldHandleReopen:hasVisibleWindows:"),
                                           asImplementation(reopenTrampoline), [types UTF8String]);
    g_reopenInstalled = true;
}

// statusItemMenuBeganTracking: of Qt's status-item delegate: passed on only when a mouse button caused it, so the
// menu never opens for a key press or a system event.
void trackingGuard(id self, SEL selector, id notification)
{
    NSEvent *event = [NSApp currentEvent];
    if (!event)
        return;
    if (mouseButtonEvent(static_cast<unsigned long long>([event type])))
        asFunction<TrackingMethod>(g_previousTracking)(self, selector, notification);
}

} // namespace

void onDockReopen(std::function<void()> handler)
{
    id delegate = [NSApp delegate];
    if (!delegate)
        return;
    reopenHandler() = std::move(handler);
    if (g_reopenInstalled)
        return;
    // The type encoding is an autoreleased string: it goes with this pool, also before the event loop runs.
#if defined(GNUSTEP)
    // GCC has no @autoreleasepool blocks.
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    installReopenTrampoline(object_getClass(delegate));
    [pool drain];
#else
    @autoreleasepool {
        installReopenTrampoline(object_getClass(delegate));
    }
#endif
}

bool guardStatusItemMenu()
{
    NSProcessInfo *info = [NSProcessInfo processInfo];
    if (!info)
        return true;
    if ([info operatingSystemVersion].majorVersion < 27)
        return true;
    if (g_previousTracking)
        return true;
    Class delegateClass = NSClassFromString(@"QStatusItemDelegate");
    Method method =
        delegateClass ? class_getInstanceMethod(delegateClass, NSSelectorFromString(@"statusItemMenuBeganTracking:"))
                      : nullptr;
    if (!method)
        return false;
    g_previousTracking = method_setImplementation(method, asImplementation(trackingGuard));
    return true;
}

bool reopen()
{
    const std::function<void()> handler = reopenHandler();
    if (!handler)
        return false;
    handler();
    return true;
}

bool hasDock()
{
    return true;
}

} // namespace macsupport
