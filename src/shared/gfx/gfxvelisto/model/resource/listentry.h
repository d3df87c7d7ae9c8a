/*
 * Declares the entries of text and graphic lists as one class template, `ResourceListEntry`, that
 * a small kind struct fits to its interface, entity and writer. The template implements what the
 * two interfaces have in common, and the two final classes at the end are the ones to create. An
 * entry owns its entity, which is moved in when a read brings it and passed to a writer when the
 * list is written.
 */
#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/resourcelist.h"
#include "zandelresources/catalogs.h"

#include <optional>
#include <string_view>

namespace HmiGfx {

// What tells the two kinds of entry apart.

struct TextEntryKind {
    using Interface = IGfxRDFResourceListEntry;
    using Entity = CRdfLocTextListEntry;
    using Writer = CRdfLocTextListWriter;
    static constexpr std::string_view kClassName = "HmiGfx::CRDFTextListEntry";
};

// A kind supplies the same four names as `TextEntryKind`, since the template uses each of them.
// This interface also declares the flashing and color methods, which the template leaves to
// `CRDFGraphicListEntry`.
struct GraphicEntryKind {
    using Interface = IGfxRDFGraphicListEntry;
    using Entity = CRdfLocGraphicListEntry;
    using Writer = CRdfLocGraphicListWriter;
    static constexpr std::string_view kClassName = "HmiGfx::CRDFGraphicListEntry";
};

// The common methods are `final`, so a derived entry can add to them but not change how a shared
// field is read or set. With a kind whose interface lacks one of them, the template does not
// compile.
template <class Kind>
class ResourceListEntry : public CCfObject<typename Kind::Interface> {
public:
    using Entity = typename Kind::Entity;
    using Writer = typename Kind::Writer;

    ResourceListEntry() noexcept = default;
    // The entity is taken by value and moved on, so a caller that moves it in hands over its
    // contents without a copy.
    explicit ResourceListEntry(Entity entity) noexcept : m_entity(std::move(entity)) {}

    /// From now on the entry's reference is `listId`, with the element that the entry refers to now.
    void SetVantorID(tagCFREF listId) noexcept;
    CfResult WriteEntry(Writer& writer) const;

    CfResult GetSubElementID(std::uint32_t* pSubElementID) noexcept final;
    CfResult GetFlags(std::uint32_t* pFlags) noexcept final;
    CfResult GetRefElementID(std::uint32_t* pElementID) noexcept final;
    CfResult GetRefElementIDAsVantorID(tagCFSREF** ppVantorID) noexcept final;
    CfResult GetValue(std::int32_t* pValue) noexcept final;
    CfResult GetValueRange1(std::int32_t* pValueRange) noexcept final;
    CfResult GetValueRange2(std::int32_t* pValueRange) noexcept final;
    CfResult SetSubElementID(std::uint32_t subElementId) noexcept final;
    CfResult SetFlags(std::uint8_t flags) noexcept final;
    CfResult SetRefElementID(std::uint32_t elementId) noexcept final;
    CfResult SetValue(std::int32_t value) noexcept final;
    CfResult SetValueRange1(std::int32_t valueRange) noexcept final;
    CfResult SetValueRange2(std::int32_t valueRange) noexcept final;

protected:
    // The name comes from the kind, so that the one shared implementation can still tell text
    // entries from graphic entries in a trace.
    static constexpr std::string_view TraceClassName() noexcept { return Kind::kClassName; }

    // Protected rather than private, since `CRDFGraphicListEntry` works on the graphic fields
    // directly.
    Entity m_entity;

private:
    // Empty until `SetVantorID` is called. It holds a copy of the list id and the element of that
    // moment, and does not follow later changes of `m_entity`.
    std::optional<tagCFREF> m_vantorId;
};

// Keeps files that include this header from instantiating the template themselves; the member
// definitions are in the source file, which instantiates both kinds.
extern template class ResourceListEntry<TextEntryKind>;
extern template class ResourceListEntry<GraphicEntryKind>;

class CRDFTextListEntry final : public ResourceListEntry<TextEntryKind> {
public:
    using ResourceListEntry::ResourceListEntry;
};

// The inherited constructors give both an empty entry and one that takes over an entity that was
// read.
class CRDFGraphicListEntry final : public ResourceListEntry<GraphicEntryKind> {
public:
    using ResourceListEntry::ResourceListEntry;

    CfResult GetFlashingEnabled(bool* pEnabled) noexcept override;
    CfResult GetFlashingRate(std::uint32_t* pFlashingRate) noexcept override;
    CfResult GetFlashingGraphicRefElementID(std::uint32_t* pElementID) noexcept override;
    CfResult GetUseFlashingTransparentColor(bool* pUseFlashingColor) noexcept override;
    CfResult GetFlashingTransparentColor(std::uint32_t* pColor) noexcept override;
    CfResult GetUseTransparentColor(bool* pUseTransparentColor) noexcept override;
    CfResult GetTransparentColor(std::uint32_t* pColor) noexcept override;
    CfResult EnableFlashing(bool enable) noexcept override;
    CfResult SetFlashingRate(std::uint32_t flashingRate) noexcept override;
    CfResult SetFlashingGraphicRefElementID(std::uint32_t elementId) noexcept override;
    CfResult UseFlashingTransparentColor(bool use) noexcept override;
    CfResult SetFlashingTransparentColor(std::uint32_t color) noexcept override;
    CfResult UseTransparentColor(bool use) noexcept override;
    CfResult SetTransparentColor(std::uint32_t color) noexcept override;
};

} // namespace HmiGfx
