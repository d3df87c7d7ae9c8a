// The kinds of each family.

#include "rdf/entity/localtags.h"
#include "rdf/entity/styles.h"
#include "rdf/entity/triggers.h"
#include "rdf/entity/valueconverters.h"

Hmi::CSimpleHmiPtr<CRdfVantorTrigger> CreateVantorTrigger(std::uint8_t type)
{
    return rdf::CreateKind<CRdfVantorTrigger, CRdfVantorAcyclicTrigger, CRdfVantorCyclicTrigger,
                           CRdfVantorSystemEventTrigger, CRdfVantorTagTrigger, CRdfVantorAlarmTrigger,
                           CRdfVantorRecurringTrigger>(type);
}

Hmi::CSimpleHmiPtr<CRdfTarv20MappingEntry> CreateTarv20MappingEntry(std::uint8_t type)
{
    return rdf::CreateKind<CRdfTarv20MappingEntry, CRdfTarv20SimpleMappingEntry, CRdfTarv20RangeMappingEntry>(type);
}

Hmi::CSimpleHmiPtr<CRdfTarv20StylePropertyBase> CreateTarv20StyleProperty(std::uint8_t type)
{
    return rdf::CreateKind<CRdfTarv20StylePropertyBase, CRdfTarv20SimpleStyleProperty, CRdfTarv20ComplexStyleProperty>(
        type);
}

Hmi::CSimpleHmiPtr<CRdfTarv20LocalTag> CreateLocalTag(std::uint8_t type)
{
    return rdf::CreateKind<CRdfTarv20LocalTag, CRdfTarv20LocalSimpleTag, CRdfTarv20LocalStructureTag,
                           CRdfTarv20LocalArrayTag, CRdfTarv20LocalEnumerationTag, CRdfTarv20LocalMultiplexTag>(type);
}

Hmi::CSimpleHmiPtr<CRdfTarv20LocalTagMember> CreateLocalTagMember(std::uint8_t type)
{
    return rdf::CreateKind<CRdfTarv20LocalTagMember, CRdfTarv20LocalSimpleTagMember, CRdfTarv20LocalStructureTagMember,
                           CRdfTarv20LocalArrayTagMember, CRdfTarv20LocalEnumerationTagMember>(type);
}
