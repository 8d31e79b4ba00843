#pragma once

// Stand-ins for what the macOS runtime hooks reach, built with GNUstep and the GNU Objective-C runtime: the
// application object NSApp (its delegate and its current event), an application delegate with or without a reopen
// method of its own, Qt's status-item delegate "QStatusItemDelegate", and the system version. The interface is plain
// C++, so the test itself needs no Objective-C. Main thread only; the objects live until the process ends.

namespace standins {

enum class Delegate {
    None,       // NSApp has no delegate
    OwnReopen,  // the delegate's class implements applicationShouldHandleReopen:hasVisibleWindows:, answering NO
    NoReopen,   // the delegate's class has no reopen method
};

// Points NSApp at a new stand-in application with a new delegate of the given kind.
void setApplication(Delegate delegate);

// Sends applicationShouldHandleReopen:hasVisibleWindows: to NSApp's delegate with NSApp, as AppKit does on a click
// of the Dock icon; the answer.
bool sendReopen(bool hasVisibleWindows);

// What the delegate's own reopen method received (the OwnReopen kind only).
struct ReopenCalls {
    int count = 0;
    bool lastHadSameReceiver = false;    // the delegate itself
    bool lastHadSameApplication = false; // NSApp
    bool lastHadReopenSelector = false;
    bool lastHasVisibleWindows = false;
};
ReopenCalls ownReopenCalls();

// The implementation the current delegate's class has for the reopen selector; null when it has none.
const void *reopenImplementation();

// The major version that -[NSProcessInfo operatingSystemVersion] reports.
void setSystemMajorVersion(long version);

// NSApp's current event: an event of this type number, or none when negative.
void setCurrentEventType(long type);

// Defines the class QStatusItemDelegate at run time (so it can be missing before), without methods of its own.
void defineStatusItemDelegate();
// Gives it statusItemMenuBeganTracking:, which records its calls.
void addTrackingMethod();
// The implementation the class has for statusItemMenuBeganTracking:; null when the class or the method is missing.
const void *trackingImplementation();

// Sends statusItemMenuBeganTracking: with a notification object to one status-item delegate, as Qt's menu-bar item
// does; what the delegate's own tracking method received.
struct TrackingCalls {
    int count = 0;
    bool lastHadSameReceiver = false;
    bool lastHadTrackingSelector = false;
    bool lastHadSameNotification = false;
};
TrackingCalls sendTracking();

} // namespace standins
