#include "model/screen/elementidcheck.h"

#include <algorithm>

namespace HmiGfx {
namespace {

constexpr const char* kItem = "item";
constexpr const char* kPart = "item part";

std::uint32_t TypeOf(const CRdfTarv20ScreenItem& item) noexcept
{
    return item.Type;
}

std::uint32_t TypeOf(const CRdfTarv20ScreenItemPart& part) noexcept
{
    return part.Description.Type;
}

} // namespace

ElementIdCheck::ElementIdCheck(const Trace::Operation& operation, const CScreenItemsCatalog& items,
                               const CScreenItemPartsCatalog& parts, const RenumberedIds& renumbered)
    : m_operation(operation)
{
    if (renumbered.IsEmpty())
        return;
    Collect(items, parts);
    CheckCarriers(items, parts);
}

void ElementIdCheck::Collect(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts)
{
    const auto collect = [this](const char* kind) {
        return [this, kind](const auto& entity, std::uint32_t filedId) {
            m_renumbered.push_back({filedId, ElementIdOf(entity), TypeOf(entity), kind});
        };
    };
    items.ForEachRenumbered(collect(kItem));
    parts.ForEachRenumbered(collect(kPart));
    std::ranges::sort(m_renumbered, {}, &Renumbered::elementId);
}

void ElementIdCheck::CheckCarriers(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts)
{
    static constexpr const char* kShared = "%1: Two elements have the element id %2: a screen %3 of type %4 and a "
                                           "screen %5 of type %6";
    for (auto element = m_renumbered.begin(); element != m_renumbered.end(); ++element) {
        // Filed ids are unique across items and parts, so what is filed under the id is another element; it
        // carries the id still unless it was renumbered too.
        const std::uint32_t elementId = element->elementId;
        if (const auto* item = items.FindEntity(elementId); item != nullptr && ElementIdOf(*item) == elementId)
            Fail(kShared, elementId, kItem, TypeOf(*item), element->kind, element->type);
        if (const auto* part = parts.FindEntity(elementId); part != nullptr && ElementIdOf(*part) == elementId)
            Fail(kShared, elementId, kPart, TypeOf(*part), element->kind, element->type);
        if (const auto next = std::next(element); next != m_renumbered.end() && next->elementId == elementId)
            Fail(kShared, elementId, element->kind, element->type, next->kind, next->type);

        // Only the element filed under an id can have left it, and only a renumbered one can carry it now.
        if (!std::ranges::binary_search(m_renumbered, element->filedId, {}, &Renumbered::elementId))
            m_left.push_back(*element);
    }
    std::ranges::sort(m_left, {}, &Renumbered::filedId);
}

void ElementIdCheck::Names(std::uint32_t elementId, const char* format, std::uint32_t first, std::uint32_t second)
{
    const auto left = std::ranges::lower_bound(m_left, elementId, {}, &Renumbered::filedId);
    if (left != m_left.end() && left->filedId == elementId)
        Fail(format, left->kind, left->type, left->filedId, left->elementId, first, second);
}

void ElementIdCheck::Fail(const char* format, const auto&... parameters) noexcept
{
    Trace::Write(Trace::kFailure, format, m_operation, parameters...);
    m_hasFailed = true;
}

} // namespace HmiGfx
