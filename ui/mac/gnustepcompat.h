#pragma once

// What GNUstep's Foundation lacks of the API macsupport.mm uses, so the same file builds against GNUstep for its
// runtime test. GNUstep has no -[NSProcessInfo operatingSystemVersion]: it is declared here as a category with the
// system's field names, and the program that links a GNUstep build defines it (the test gives the version it needs).

#import <Foundation/Foundation.h>

typedef struct {
    NSInteger majorVersion;
    NSInteger minorVersion;
    NSInteger patchVersion;
} NSOperatingSystemVersion;

@interface NSProcessInfo (OperatingSystemVersion)
- (NSOperatingSystemVersion)operatingSystemVersion;
@end
