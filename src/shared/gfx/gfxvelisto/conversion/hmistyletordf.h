#pragma once

#include "hmi/styles.h"
#include "rdf/entity/styles.h"

/// Copies one style of the host into an entity. The walk goes on past a failure, and the first one is its result.
class CHmiStyleToRdf {
public:
    /// `style` is of no use after a failure. Parts nested deeper than a stream allows, a text or value that
    /// cannot be written, a failing getter of an id or a type, or of whether a property is complex, and an
    /// element that lacks the interface of what it is give `CF_R_FAILED`; a getter of a collection that fails
    /// gives its own result. Any other that fails is left out, with a note.
    CfResult GetRdfStyle(const Hmi::CSimpleHmiPtr<HmiGfx::IHmiStyle>& ptrStyle, CRdfTarv20Style& style);

private:
    using HmiItem = Hmi::CSimpleHmiPtr<HmiGfx::IHmiStyleItem>;
    using HmiPart = Hmi::CSimpleHmiPtr<HmiGfx::IHmiStylePart>;
    using HmiProperty = Hmi::CSimpleHmiPtr<HmiGfx::IHmiStyleProperty>;
    using Properties = rdf::SharedList<CRdfTarv20StylePropertyBase>;

    /// Passes each object of the collection that `Getter` hands out to `convert`, as its `Interface` or as null,
    /// with its index.
    template <class Interface, auto Getter>
    void ForEach(const auto& owner, auto convert);
    void Keep(CfResult result);

    // These return a failure of their own; those of what lies below them are kept on the way.

    /// `index` is the item's in the style's collection.
    CfResult GetRdfStyleItem(const HmiItem& ptrStyleItem, std::uint32_t index, CRdfTarv20StyleItem& item);
    CfResult AddPropertyToStyleItem(const HmiProperty& ptrStyleProperty, Properties& properties);
    CfResult AddPropertyToStyleItemPart(const HmiProperty& ptrStyleProperty, Properties& properties);
    CfResult AddProperty(const HmiProperty& hmiProperty, Properties& properties);
    CfResult AddItemPartToProperty(const HmiPart& ptrItemPart, std::uint32_t index,
                                   CRdfTarv20ComplexStyleProperty& property);

    void AddCommonParts(const Hmi::CSimpleHmiPtr<HmiGfx::IHmiStyle>& hmiStyle, CRdfTarv20Style& style);
    void GetRdfCommonPart(const HmiPart& hmiPart, CRdfTarv20StyleCommonPart& part);

    CfResult m_result = CF_SUCCESS;
    unsigned m_depth = 0;
    /// Ends the walk: in a cycle that branches, one that went on would take for ever.
    bool m_tooDeep = false;
};
