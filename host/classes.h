#pragma once

#include "cordane/cordane.h"

namespace host {

/// While it lives, `CfCreateInstance` makes the three classes that reading a screen asks the host for.
/// A class that is registered already stays with whoever registered it.
class Classes {
public:
    Classes();

private:
    class Registration {
    public:
        Registration(const CfUUID& classId, CfClassFactory* factory);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        const CfUUID m_classId;
        const bool m_isRegistered;
    };

    const Registration m_somProcessor;
    const Registration m_scriptSupport;
    const Registration m_scriptModule;
};

} // namespace host
