/*
 * Builds the objects of a screen in the host from the items and parts of the catalog. Items come
 * first, each registered in m_mapScreenObjects under its element id; parts then look up their
 * parent there, and register themselves so that further parts can hang on them. The type of an
 * element is processed before its object is built, and items whose type was processed are queued
 * for PostProcessScreenItems. The calls therefore have to run in the order items, parts,
 * post-processing. Along the way the parts on single-part properties are collected, to report two
 * that share one property.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "model/screen/partorder.h"
#include "support/objectlist.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

using ItemType = CRdfTarv20ScreenItemTypeID;

constexpr std::uint32_t kContainedType = CRdfTarv20ScreenItemPropertyID::CONTAINED_TYPE;

/// What a read leaves out when it cannot have the type of `element` processed.
auto ProcessingOf(CRdfScreenToHmi::LeftOut element) noexcept
{
    // The element is captured by value because the returned callable outlives the parameter.
    return [element] {
        return std::array{Place{.kind = Place::Kind::TypeProcessing},
                          Place{.kind = element.kind, .number = element.number}};
    };
}

/// Empty when the item contains no other type.
CCfSREF ExtractTypeByPropertyID(const CRdfTarv20ScreenItem& item)
{
    // The first property with this id decides; later ones are not looked at.
    for (const CRdfTarv20Property& property : CRdfTarv20ScreenItem::PropertyEnumerator(item)) {
        if (property.PropertyId == kContainedType)
            return CCfSREF::SRefFromVariant(ToCf(property.Value));
    }
    return {};
}

void TraceProcessedType(std::uint32_t level, const CCfSREF& containedType, std::uint32_t typeId)
{
    // Leaves before the text of the reference is built, which would be wasted work when nobody
    // records this level.
    if (!Trace::IsEnabled(level))
        return;
    CCfSmartString text;
    GetSRefText(containedType, text);
    Trace::Write(level, "TypeProcessor->ProcessType typeID:%1 subtype:%2", text.GetUtf8String().c_str(),
                 static_cast<std::int32_t>(typeId));
}

Hmi::CSimpleHmiPtr<IHmiScreenObject> CreateItem(IHmiScreen2& hostScreen, const CRdfTarv20ScreenItem& item)
{
    const auto screen = Hmi::Expect<IHmiScreen2>(&hostScreen);
    if (!screen)
        return nullptr;
    return Hmi::Expect<IHmiScreenObject>(
        Hmi::Create<&IHmiScreen2::CreateScreenItem>(screen, item.Type, item.ElementId, 0U));
}

/// The part that `item` describes, for a record of what a read leaves out.
Place PartOf(const CRdfTarv20ScreenItem& item) noexcept
{
    return {.kind = Place::Kind::Part, .number = item.ElementId};
}

Hmi::CSimpleHmiPtr<IHmiScreenItemPart> CreateOneOfSeveralParts(IHmiProperty& property, const CRdfTarv20ScreenItem& item)
{
    using Collection = IHmiScreenItemPartCollection;
    const auto parts =
        Hmi::Expect<Collection>(Hmi::Find<&IHmiProperty::GetPart>([&] { return PartOf(item); }, &property));
    if (!parts)
        return nullptr;
    // A type name takes precedence over the numeric type: with a name, `item.Type` is not passed
    // to the host at all. The element id goes along in both cases.
    const CCfString typeName = ToCf(item.TypeName.Text);
    if (typeName.IsEmpty())
        return Hmi::Create<&Collection::CreatePart>(parts, item.Type, 0U, item.ElementId);
    return Hmi::Create<&Collection::CreatePartByTypeName>(parts, typeName.GetString(), 0U, item.ElementId);
}

/// Null when the property holds no parts, or the host makes none. `holdsOne` tells whether the property holds one.
/// Inside the `Where` of the part.
Hmi::CSimpleHmiPtr<IHmiScreenItemPart> CreatePart(IHmiProperty2& property, const CRdfTarv20ScreenItem& item,
                                                  bool& holdsOne)
{
    const auto part = [&] { return PartOf(item); };
    const auto [result, typeSpecifier] = Hmi::Fetch<&IHmiProperty::GetTypeSpecifier>(part, &property);
    const bool holdsSeveral = Hmi::Find<&IHmiProperty::GetMultiplicity>(part, &property);
    // A property of another kind cannot take a part. It is reported as unfit just when the
    // specifier was really read; after a failed call the value says nothing about the property.
    if (typeSpecifier != HmiTypeSpecifier::ScreenModelPart) {
        if (Succeeded(result))
            Hmi::TellUnfit<&IHmiProperty::GetTypeSpecifier>(part, &property, typeSpecifier);
        return nullptr;
    }
    if (holdsSeveral)
        return CreateOneOfSeveralParts(property, item);
    // Set before the host is asked, so it tells about the property and not about success. The
    // caller has to test the returned part as well, and has to start with false, as the other
    // paths leave the flag alone.
    holdsOne = true;
    return Hmi::Expect<IHmiScreenItemPart>(Hmi::Create<&IHmiProperty2::CreatePart>(&property, item.ElementId));
}

} // namespace

// Goes on with the next item when one fails, and returns success all the same. An item that could
// not be built is missing from m_mapScreenObjects, which its parts notice later.
CfResult CRdfScreenToHmi::ProcessScreenItems(const TypeContext& context, const Catalog& catalog, Screen* pScreen)
{
    const IHmiTypeRepository* pTypeRepository = context.pTypeRepository;
    CALLCHECK_REQUIRE(nullptr != pTypeRepository, CF_R_INVALID_ARGUMENTS);
    for (const CRdfTarv20ScreenItem* item : catalog.Items.Entities()) {
        const bool isPrepared =
            ProcessType(context, *item, item->Type == ItemType::HMI_SCREEN ? Place::Kind::Screen : Place::Kind::Item);
        ScreenObject object;
        // ProcessScreenItem stands first in the condition, so the item is built even when its type
        // could not be processed. The other two tests just decide whether it is queued for
        // post-processing; a faceplate container is not.
        if (Succeeded(ProcessScreenItem(pScreen, *item, object)) && isPrepared &&
            item->Type != ItemType::HMI_FACEPLATE_CONTAINER)
            m_vecPostProcessObjects.emplace_back(item->ElementId, std::move(object));
    }
    return CF_SUCCESS;
}

// The screen itself arrives as an item too. It is not created but taken from `pScreen`, and
// registered like the others so that parts can name it as their parent. Failed properties do not
// make the item fail: the object stays registered with what could be set.
CfResult CRdfScreenToHmi::ProcessScreenItem(Screen* pScreen, const CRdfTarv20ScreenItem& item, ScreenObject& object)
{
    CALLCHECK_REQUIRE(nullptr != pScreen, CF_R_INVALID_POINTER);
    const bool isScreen = item.Type == ItemType::HMI_SCREEN;
    const Where here(isScreen ? Place::Kind::Screen : Place::Kind::Item, item.ElementId);
    object = isScreen ? Hmi::Expect<IHmiScreenObject>(pScreen) : CreateItem(*pScreen, item);
    // Only a screen that is no screen object leaves a record here; an item that the host refuses leaves that of
    // the call that failed, if any.
    if (object || isScreen)
        Ignore(ProcessProperties(item, object.Get()));
    if (!object)
        return CF_R_FAILED;
    m_mapScreenObjects[item.ElementId] = object;
    return CF_SUCCESS;
}

// Needs the map that ProcessScreenItems fills. A part whose build returns a failure ends the whole
// method, and then the shared single parts are not reported either.
CfResult CRdfScreenToHmi::ProcessScreenItemParts(const TypeContext& context, const Catalog& catalog, Screen* pScreen)
{
    CALLCHECK_REQUIRE(nullptr != pScreen, CF_R_INVALID_ARGUMENTS);
    const auto parts = catalog.Parts.Entities();
    const auto count = static_cast<std::ptrdiff_t>(parts.size());
    // A blob in which every part follows its parent is built in one pass. From the first part whose parent is
    // not built, only the order of all the parts tells whether the parent comes later or never.
    std::ptrdiff_t position = 0;
    // Example: part A hangs on the screen, B on C, and C on the screen. A is built at position 0,
    // and the loop stops at position 1 because C is not in the map yet. The second pass skips
    // index 0 and builds the other two in the order that PartOrder gives. A parent that was tried
    // and refused stops this loop as well, as it never enters the map.
    for (; position < count; ++position) {
        const auto parent = m_mapScreenObjects.find(parts[position]->ParentItem);
        if (parent == m_mapScreenObjects.end())
            break;
        RETURN_IF_FAILED(BuildScreenItemPart(context, *parts[position], &parent->second));
    }
    if (position == count)
        return ReportSharedSingleParts();

    // The read of the blob has dropped the parts of loops, with their records, so the order holds every part.
    const HmiGfx::PartOrder order(parts);
    for (const std::size_t next : order.Order()) {
        if (static_cast<std::ptrdiff_t>(next) < position)
            continue; // built in the first pass
        const CRdfTarv20ScreenItemPart& part = *parts[static_cast<std::ptrdiff_t>(next)];
        const auto parent = m_mapScreenObjects.find(part.ParentItem);
        // A parent that is still not in the map is passed as null. That part is traced and skipped
        // with success, so the remaining parts are still built.
        RETURN_IF_FAILED(
            BuildScreenItemPart(context, part, parent != m_mapScreenObjects.end() ? &parent->second : nullptr));
    }
    return ReportSharedSingleParts();
}

CfResult CRdfScreenToHmi::ReportSharedSingleParts()
{
    auto& parts = m_singleParts;
    // As long as each key was greater than the one before, no two can be equal, and neither
    // sorting nor comparing is needed. The keys 1, 2, 5 keep the flag; 1, 2, 1 clear it, although
    // only a comparison after the sort tells whether there is a duplicate.
    if (m_singlePartsAscend)
        return CF_SUCCESS;
    // The order of building breaks ties, as a stable sort would; that one falls back on another way when it gets no
    // buffer, and would leave the failed allocation unseen.
    std::ranges::sort(parts, [](const SinglePart& a, const SinglePart& b) {
        return a.property < b.property || (a.property == b.property && a.built < b.built);
    });
    static constexpr const char* kShared =
        "The screen item parts %1 and %2 hang on the property %3 of the element %4, which holds one part";
    // Equal keys are neighbours after the sort, so comparing pairs is enough. Three parts on one
    // property give two messages: first with second, then second with third, in the order of
    // building.
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const SinglePart& before = parts[index - 1];
        const SinglePart& part = parts[index];
        const PropertyKey& property = part.property;
        if (before.property != property)
            continue;
        // A property with a name is reported by that name, since the text is what identifies it to
        // a reader; otherwise by its id.
        if (property.name.IsEmpty())
            Trace::Write(Trace::kFailure, kShared, before.elementId, part.elementId, property.id, property.element);
        else
            Trace::Write(Trace::kFailure, kShared, before.elementId, part.elementId, property.name, property.element);
    }
    return CF_SUCCESS;
}

// The result of ProcessType is not used here: unlike an item, a part is not queued for
// post-processing, and it is built whether or not its type could be processed.
CfResult CRdfScreenToHmi::BuildScreenItemPart(const TypeContext& context, const CRdfTarv20ScreenItemPart& part,
                                              const ScreenObject* parent)
{
    const CRdfTarv20ScreenItem& item = part.Description;
    ProcessType(context, item, Place::Kind::Part);
    ScreenObject object;
    // `parent` points into m_mapScreenObjects. It is used up inside this call, before the
    // assignment below may insert a new element into the same map.
    const CfResult result = ProcessScreenItemPart(part, parent, object);
    // The object decides here, not the result: a part whose properties failed is registered and
    // can carry children, while one skipped with success but without an object is traced.
    if (object)
        m_mapScreenObjects[item.ElementId] = std::move(object);
    else
        Trace::Write(Trace::kFailure, "Error reading ScreenItemPart with elementId %1 of type %2", item.ElementId,
                     static_cast<std::int32_t>(item.Type));
    return result;
}

// Tells two kinds of failure apart. Without a parent or a usable property the part is skipped and
// the result is success, so the caller goes on. When the property is there but no part comes out
// of it, the result is a failure, which ends the build of the parts.
CfResult CRdfScreenToHmi::ProcessScreenItemPart(const CRdfTarv20ScreenItemPart& part, const ScreenObject* parent,
                                                ScreenObject& object)
{
    if (parent == nullptr) {
        Trace::Write(Trace::kFailure,
                     "Could not obtain the property of the parent object of screen model part. Parent Id %1, Parent "
                     "Property %2",
                     part.ParentItem, part.ParentProperty);
        return CF_SUCCESS;
    }
    const CCfString propertyName =
        ToCfIn([&] { return Place{.kind = Place::Kind::Part, .number = part.Description.ElementId}; },
               part.ParentPropertyName.Text);
    bool holdsOne = false;
    {
        // The record of a property that the host does not give names the part.
        const auto found = GetPropertyInstance<Hmi::Loses>(*parent, part.ParentItem, part.ParentProperty, propertyName,
                                                           {Place::Kind::Part, part.Description.ElementId});
        const Where here(Place::Kind::Part, part.Description.ElementId);
        const auto property = Hmi::Expect<IHmiProperty2>(found.value);
        if (!property)
            return CF_SUCCESS;
        object = Hmi::Expect<IHmiScreenObject>(CreatePart(*property, part.Description, holdsOne));
    }
    // Both tests are needed: `holdsOne` is also set when the host refused the part, and a part in
    // a collection may have siblings.
    if (object && holdsOne) {
        PropertyKey key = KeyOf(part.ParentItem, part.ParentProperty, propertyName);
        // Compares with the last key before the new one is appended. The strict comparison also
        // clears the flag for an equal key, and once cleared it stays so.
        m_singlePartsAscend = m_singlePartsAscend && (m_singleParts.empty() || m_singleParts.back().property < key);
        // The size before the append serves as running number, 0 for the first part, and later
        // breaks ties in the sort.
        m_singleParts.push_back({std::move(key), m_singleParts.size(), part.Description.ElementId});
    }
    if (!object) {
        Trace::Write(Trace::kFailure,
                     "Could not obtain parent object of screen model part. Parent Id %1, Parent Property %2",
                     part.ParentItem, part.ParentProperty);
        return CF_R_FAILED;
    }
    // The scope opened in the block above has ended, so the properties need one of their own.
    const Where here(Place::Kind::Part, part.Description.ElementId);
    return ProcessProperties(part.Description, object.Get());
}

Hmi::CSimpleHmiPtr<IHmiTypeProcessor> CRdfScreenToHmi::GetTypeProcessor(std::uint32_t typeId, LeftOut element) const
{
    if (!m_ptrSomProcessor)
        return nullptr;
    return Hmi::Find<&IGfxSomProcessor::GetTypeProcessor, Hmi::IsPlain>(ProcessingOf(element), m_ptrSomProcessor,
                                                                        typeId);
}

// False both when there is no processor for the type and when the processor fails. Just the second
// case is traced here.
bool CRdfScreenToHmi::ProcessType(const TypeContext& context, const CRdfTarv20ScreenItem& item, Place::Kind kind) const
{
    const auto processor = GetTypeProcessor(item.Type, {kind, item.ElementId});
    if (!processor)
        return false;
    const CCfSREF containedType = ExtractTypeByPropertyID(item);
    const bool succeeded =
        Succeeded(processor->ProcessType(context.pConfigReader, containedType.Get(), context.pTypeRepository));
    TraceProcessedType(succeeded ? Trace::kSuccess : Trace::kHandled, containedType, item.Type);
    return succeeded;
}

// Runs over the queue that ProcessScreenItems has filled, and asks the host object, not the
// catalog, for the type id and the contained type. An item without a processor or without a
// readable contained type is passed over.
void CRdfScreenToHmi::PostProcessScreenItems(const TypeContext& context)
{
    // The exchange empties the member before the loop starts, so a second call does not process
    // the same objects again. The loop keeps the old list alive until it ends.
    for (const auto& [elementId, object] : std::exchange(m_vecPostProcessObjects, {})) {
        const LeftOut item{Place::Kind::Item, elementId};
        const auto processor =
            GetTypeProcessor(Hmi::Find<&IHmiScreenObject::GetTypeId>(ProcessingOf(item), object), item);
        if (!processor)
            continue;
        const auto [result, value] =
            Hmi::Fetch<&IHmiScreenObject::GetPropertyValue>(ProcessingOf(item), object, kContainedType);
        if (Failed(result))
            continue;
        const CCfSREF containedType = CCfSREF::SRefFromVariant(value);
        const Where here(Place::Kind::Item, elementId);
        Hmi::Call<&IHmiTypeProcessor::PostProcessType>(processor, context.pConfigReader, containedType.Get(),
                                                       context.pTypeRepository, object.Get());
    }
}
