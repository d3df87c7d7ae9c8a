/*
 * Reads and writes object references whose leading byte says what follows it: flags for the
 * numeric form, a type for the form that holds an id or a name. Both reads reset the object before
 * filling it, so whatever the stream leaves out comes back as its default.
 */
#include "zandelbasics/references.h"

RdfFwError CRdfFwVantorID::Read(RdfFwAbstractPersistence& persistence) noexcept
{
    *this = {};
    RDF_RETURN_IF_ERROR(persistence.Read(m_flags));
    // Nothing tells how many bytes an unknown flag would add, so reading on could lose the place
    // in the stream.
    if ((m_flags & ~kKnownFlags) != 0)
        return RDF_VALUE_NOT_ALLOWED;
    // Flags 0x42 read two numbers, `Object` into slot 1 and `Instance` into slot 5.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (Has(kFields[i]))
            RDF_RETURN_IF_ERROR(persistence.Read(m_numbers[i]));
    }
    return RDF_OK;
}

RdfFwError CRdfFwVantorID::Write(RdfFwAbstractPersistence& persistence) const noexcept
{
    if ((m_flags & ~kKnownFlags) != 0)
        return RDF_VALUE_NOT_ALLOWED;
    RDF_RETURN_IF_ERROR(persistence.Write(m_flags));
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (Has(kFields[i]))
            RDF_RETURN_IF_ERROR(persistence.Write(m_numbers[i]));
    }
    return RDF_OK;
}

RdfFwError CRdfFwSRef::Read(RdfFwAbstractPersistence& persistence)
{
    std::uint8_t type = 0;
    RDF_RETURN_IF_ERROR(persistence.Read(type));
    *this = {.Type = static_cast<CRdfFwSRefType>(type)};
    if (Type == CRdfFwSRefType::Id)
        return Id.Read(persistence);
    return Type == CRdfFwSRefType::Name ? Name.Read(persistence) : RDF_OK;
}

RdfFwError CRdfFwSRef::Write(RdfFwAbstractPersistence& persistence) const noexcept
{
    RDF_RETURN_IF_ERROR(persistence.Write(static_cast<std::uint8_t>(Type)));
    if (Type == CRdfFwSRefType::Id)
        return Id.Write(persistence);
    return Type == CRdfFwSRefType::Name ? Name.Write(persistence) : RDF_OK;
}
