#pragma once

#include "hmi/styles.h"
#include "rdf/entity/styles.h"
#include "support/trace.h"

/// Builds a style in the host. It stops at the first failure, which every level on the way out traces, from the
/// host's call that failed (`Hmi::Call`) on; only the style's id and its templates, and an item's flag, it goes on
/// without.
class CRdfStyleToHmi {
public:
    /// What the host had created before a failure stays.
    static CfResult GetHmiStyle(const CRdfTarv20Style& style, HmiGfx::IHmiStyle2& hmiStyle);

private:
    // Each is given what the host has just created, and so must reckon with null.

    static CfResult GetHmiStyleItem(const CRdfTarv20StyleItem& item, HmiGfx::IHmiStyleItem2* ptrStyleItem);
    static CfResult GetHmiCommonPart(const CRdfTarv20StyleCommonPart& part, HmiGfx::IHmiStylePart2* ptrHmiCommonPart);
    static CfResult SetComplexProperty(const CRdfTarv20ComplexStyleProperty& property,
                                       HmiGfx::IHmiStyleProperty2* ptrProperty);
    static CfResult AddPropertyToStyleItemPart(const CRdfTarv20StylePropertyBase& property,
                                               HmiGfx::IHmiStylePart2* ptrStyleItemPart);

    /// `owner` is a style item or a part of either kind.
    static CfResult AddPropertyToStyleItem(const CRdfTarv20StylePropertyBase& property, auto& owner);
    template <class Owner>
    static CfResult AddProperty(const Trace::Operation& operation, const CRdfTarv20StylePropertyBase& property,
                                Owner& owner);
};
