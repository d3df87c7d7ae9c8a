#include "model/screen/elementidcheck.h"

#include <algorithm>

namespace HmiGfx {
namespace {

constexpr const char* kItem = "item";
constexpr const char* kPart = "item part";

const CRdfTarv20ScreenItem& DescriptionOf(const CRdfTarv20ScreenItem& item) noexcept
{
    return item;
}

const CRdfTarv20ScreenItem& DescriptionOf(const CRdfTarv20ScreenItemPart& part) noexcept
{
    return part.Description;
}

} // namespace

ElementIdCheck::ElementIdCheck(const Trace::Operation& operation, const CScreenItemsCatalog& items,
                               const CScreenItemPartsCatalog& parts, const RenumberedIds& renumbered, Written written)
    : m_operation(operation), m_writesParts(written == Written::ItemsAndParts)
{
    if (renumbered.IsEmpty())
        return;
    Collect(items, parts);
    CheckCarriers(items, parts);
    CollectLeft(items, parts, renumbered);
}

void ElementIdCheck::Collect(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts)
{
    const auto collect = [this](const char* kind) {
        return [this, kind](const auto& entity, std::uint32_t filedId) {
            const CRdfTarv20ScreenItem& description = DescriptionOf(entity);
            m_renumbered.push_back({filedId, description.ElementId, description.Type, kind});
        };
    };
    items.ForEachRenumbered(collect(kItem));
    if (m_writesParts)
        parts.ForEachRenumbered(collect(kPart));
    std::ranges::sort(m_renumbered, {}, &Element::elementId);
}

void ElementIdCheck::CheckCarriers(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts)
{
    static constexpr const char* kShared = "%1: Two elements have the element id %2: a screen %3 of type %4 and a "
                                           "screen %5 of type %6";
    for (auto element = m_renumbered.begin(); element != m_renumbered.end(); ++element) {
        // Filed ids are unique across items and parts, so what is filed under the id is another element; it
        // carries the id still unless it was renumbered too.
        const std::uint32_t elementId = element->elementId;
        if (items.Carries(elementId))
            Fail(kShared, elementId, kItem, items.FindEntity(elementId)->Type, element->kind, element->type);
        if (m_writesParts && parts.Carries(elementId))
            Fail(kShared, elementId, kPart, parts.FindEntity(elementId)->Description.Type, element->kind,
                 element->type);
        if (const auto next = std::next(element); next != m_renumbered.end() && next->elementId == elementId)
            Fail(kShared, elementId, element->kind, element->type, next->kind, next->type);
    }
}

void ElementIdCheck::CollectLeft(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts,
                                 const RenumberedIds& renumbered)
{
    // The ids that no written element carries, with the entity of the element that left each.
    using Left = std::pair<RenumberedIds::Element, std::uint32_t>;
    std::vector<Left> left;
    for (const auto& [elementId, element] : renumbered.Left())
        if (!IsCarried(elementId, items, parts))
            left.emplace_back(element, elementId);
    if (left.empty())
        return;

    // Only the screen's own entities are followed, and only those that the write holds.
    std::ranges::sort(left, {}, &Left::first);
    const auto resolve = [this, &left](const CRdfTarv20ScreenItem& description, const char* kind) {
        for (const auto& [element, elementId] : std::ranges::equal_range(left, &description, {}, &Left::first))
            m_left.push_back({elementId, description.ElementId, description.Type, kind});
    };
    for (const CRdfTarv20ScreenItem* item : items.Entities())
        resolve(*item, kItem);
    if (m_writesParts)
        for (const CRdfTarv20ScreenItemPart* part : parts.Entities())
            resolve(part->Description, kPart);
    std::ranges::sort(m_left, {}, &Element::id);
}

bool ElementIdCheck::IsCarried(std::uint32_t elementId, const CScreenItemsCatalog& items,
                               const CScreenItemPartsCatalog& parts) const noexcept
{
    return std::ranges::binary_search(m_renumbered, elementId, {}, &Element::elementId) || items.Carries(elementId) ||
           (m_writesParts && parts.Carries(elementId));
}

void ElementIdCheck::Names(std::uint32_t elementId, const char* format, std::uint32_t first, std::uint32_t second)
{
    const auto left = std::ranges::lower_bound(m_left, elementId, {}, &Element::id);
    if (left != m_left.end() && left->id == elementId)
        Fail(format, left->kind, left->type, left->id, left->elementId, first, second);
}

void ElementIdCheck::Fail(const char* format, const auto&... parameters) noexcept
{
    Trace::Write(Trace::kFailure, format, m_operation, parameters...);
    m_hasFailed = true;
}

} // namespace HmiGfx
