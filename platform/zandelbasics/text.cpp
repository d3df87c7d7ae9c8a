#include "zandelbasics/text.h"

#include <new>

CRdfFwString::CRdfFwString(std::string_view text)
{
    if (!text.empty())
        text.copy(Allocate(text.size()), text.size());
}

char* CRdfFwString::Allocate(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    const auto bytes = static_cast<std::uint32_t>(size);
    auto* data = new (bytes) Data(bytes);
    m_data = data;
    return reinterpret_cast<char*>(data + 1);
}

RdfFwError CRdfFwString::Read(RdfFwAbstractPersistence& persistence)
{
    std::uint32_t size = 0;
    RdfFwAbstractPersistence::Bytes bytes;
    RDF_RETURN_IF_ERROR(persistence.ReadDynLength(size));
    RDF_RETURN_IF_ERROR(persistence.ReadData(size, bytes));
    *this = CRdfFwString({reinterpret_cast<const char*>(bytes.data()), size});
    return RDF_OK;
}
