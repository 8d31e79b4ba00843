#pragma once

// Points the platform's external tools at a folder of fake scripts for the guard's lifetime (test mode only).

#include "core/platform.h"

#include <QString>

namespace testenv {

class ToolGuard
{
public:
    explicit ToolGuard(const QString &folder) { platform::setToolFolderForTests(folder); }
    ~ToolGuard() { platform::setToolFolderForTests(QString()); }
    ToolGuard(const ToolGuard &) = delete;
    ToolGuard &operator=(const ToolGuard &) = delete;
};

} // namespace testenv
