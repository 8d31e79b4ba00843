#include "standins.h"

#import <AppKit/AppKit.h>
#include <objc/runtime.h>

#include "ui/mac/gnustepcompat.h"

namespace {

long g_majorVersion = 26;
long g_eventType = -1;
standins::ReopenCalls g_reopenCalls;
standins::TrackingCalls g_trackingCalls;
id g_notification = nil;
id g_statusItemDelegate = nil;

SEL reopenSelector()
{
    return NSSelectorFromString(@"applicationShouldHandleReopen:hasVisibleWindows:");
}

SEL trackingSelector()
{
    return NSSelectorFromString(@"statusItemMenuBeganTracking:");
}

const void *implementationOf(Class cls, SEL selector)
{
    Method method = cls ? class_getInstanceMethod(cls, selector) : nullptr;
    return method ? reinterpret_cast<const void *>(method_getImplementation(method)) : nullptr;
}

// Qt's own tracking method: records what it received.
void recordTracking(id self, SEL selector, id notification)
{
    ++g_trackingCalls.count;
    g_trackingCalls.lastHadSameReceiver = self == g_statusItemDelegate;
    g_trackingCalls.lastHadTrackingSelector = sel_isEqual(selector, trackingSelector());
    g_trackingCalls.lastHadSameNotification = notification == g_notification;
}

} // namespace

@interface DVStandInEvent : NSObject {
    NSUInteger eventType;
}
- (id)initWithType:(NSUInteger)type;
- (NSUInteger)type;
@end

@implementation DVStandInEvent
- (id)initWithType:(NSUInteger)type
{
    if ((self = [super init]))
        eventType = type;
    return self;
}
- (NSUInteger)type
{
    return eventType;
}
@end

@interface DVStandInApplication : NSObject {
    id appDelegate;
}
- (id)initWithDelegate:(id)delegate;
- (id)delegate;
- (id)currentEvent;
@end

@implementation DVStandInApplication
- (id)initWithDelegate:(id)delegate
{
    if ((self = [super init]))
        appDelegate = delegate;
    return self;
}
- (id)delegate
{
    return appDelegate;
}
- (id)currentEvent
{
    // One event object per type, made once: a guard that loops on itself spins instead of filling the memory.
    static NSMutableDictionary *events = [[NSMutableDictionary alloc] init];
    if (g_eventType < 0)
        return nil;
    NSNumber *key = [NSNumber numberWithLong:g_eventType];
    if (![events objectForKey:key])
        [events setObject:[[[DVStandInEvent alloc] initWithType:static_cast<NSUInteger>(g_eventType)] autorelease]
                   forKey:key];
    return [events objectForKey:key];
}
@end

@interface DVDelegateWithReopen : NSObject
- (BOOL)applicationShouldHandleReopen:(id)application hasVisibleWindows:(BOOL)flag;
@end

@implementation DVDelegateWithReopen
- (BOOL)applicationShouldHandleReopen:(id)application hasVisibleWindows:(BOOL)flag
{
    ++g_reopenCalls.count;
    g_reopenCalls.lastHadSameReceiver = self == [NSApp delegate];
    g_reopenCalls.lastHadSameApplication = application == NSApp;
    g_reopenCalls.lastHadReopenSelector = sel_isEqual(_cmd, reopenSelector());
    g_reopenCalls.lastHasVisibleWindows = flag;
    return NO;
}
@end

@interface DVDelegateWithoutReopen : NSObject
@end

@implementation DVDelegateWithoutReopen
@end

// GNUstep has no -operatingSystemVersion (ui/mac/gnustepcompat.h): the test gives the version it needs.
@implementation NSProcessInfo (OperatingSystemVersion)
- (NSOperatingSystemVersion)operatingSystemVersion
{
    NSOperatingSystemVersion version = {g_majorVersion, 0, 0};
    return version;
}
@end

namespace standins {

void setApplication(Delegate delegate)
{
    id object = nil;
    if (delegate == Delegate::OwnReopen)
        object = [[DVDelegateWithReopen alloc] init];
    else if (delegate == Delegate::NoReopen)
        object = [[DVDelegateWithoutReopen alloc] init];
    NSApp = (NSApplication *)[[DVStandInApplication alloc] initWithDelegate:object];
}

bool sendReopen(bool hasVisibleWindows)
{
    return [[NSApp delegate] applicationShouldHandleReopen:NSApp hasVisibleWindows:hasVisibleWindows ? YES : NO];
}

ReopenCalls ownReopenCalls()
{
    return g_reopenCalls;
}

const void *reopenImplementation()
{
    id delegate = [NSApp delegate];
    return delegate ? implementationOf(object_getClass(delegate), reopenSelector()) : nullptr;
}

void setSystemMajorVersion(long version)
{
    g_majorVersion = version;
}

void setCurrentEventType(long type)
{
    g_eventType = type;
}

void defineStatusItemDelegate()
{
    Class cls = objc_allocateClassPair([NSObject class], "QStatusItemDelegate", 0);
    objc_registerClassPair(cls);
}

void addTrackingMethod()
{
    class_addMethod(NSClassFromString(@"QStatusItemDelegate"), trackingSelector(),
                    reinterpret_cast<IMP>(reinterpret_cast<void (*)()>(recordTracking)), "v@:@");
}

const void *trackingImplementation()
{
    return implementationOf(NSClassFromString(@"QStatusItemDelegate"), trackingSelector());
}

TrackingCalls sendTracking()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    g_trackingCalls = {};
    if (!g_statusItemDelegate)
        g_statusItemDelegate = [[NSClassFromString(@"QStatusItemDelegate") alloc] init];
    g_notification = [NSNotification notificationWithName:@"NSMenuDidBeginTrackingNotification" object:nil];
    [g_statusItemDelegate performSelector:trackingSelector() withObject:g_notification];
    const TrackingCalls calls = g_trackingCalls;
    g_notification = nil;
    [pool drain];
    return calls;
}

} // namespace standins
