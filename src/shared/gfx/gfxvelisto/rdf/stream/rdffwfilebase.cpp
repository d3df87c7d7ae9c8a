#include "rdf/stream/rdffwfilebase.h"

#include "rdf/stream/filekinds.h"
#include "rdf/stream/frameworkhelper.h"
#include "zandelresources/catalogs.h"

namespace {

constexpr CRdfFwHeader kHeaderTemplate{
    .FileType = kRdfFileType, .WordField = 21, .ByteField = 2, .OperatingSystem = 1, .GlobalVersion = 34};
constexpr CRdfFwGlobalVersionNumber kWrittenGlobalVersion = 35;
constexpr std::uint16_t kWrittenTypesetVersion = 35;

CfResult CheckBlob(const Trace::Operation& operation, CfBlob cfBlob) noexcept
{
    REQUIRE_FOR(operation, nullptr != cfBlob, CF_R_INVALID_ARGUMENTS);
    REQUIRE_FOR(operation, nullptr != cfBlob->blob, CF_R_INVALID_ARGUMENTS);
    REQUIRE_FOR(operation, nullptr != cfBlob->blob->pvData, CF_R_INVALID_ARGUMENTS);
    return CF_SUCCESS;
}

CfResult InvalidObjectState(const Trace::Operation& operation) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Failed. Invalid object state", operation);
    return CF_R_INVALID_OBJECT_STATE;
}

} // namespace

class CRdfFwFileBase::FrameworkScope {
public:
    explicit FrameworkScope(CRdfFwFileBase& file) noexcept : m_file(file) {}
    FrameworkScope(const FrameworkScope&) = delete;
    FrameworkScope& operator=(const FrameworkScope&) = delete;
    ~FrameworkScope() { m_file.ReleaseFramework(); }

private:
    CRdfFwFileBase& m_file;
};

bool CRdfFwFileBase::Init()
{
    if (m_initialized)
        return true;
    const CfResult result = CFrameWorkHelper::InitRdfFrameworkCore();
    m_initialized = Succeeded(result);
    if (!m_initialized)
        Trace::Write(Trace::kFailure, "%1: Failed to initialize the rdf framework. Error code: %2:x", THIS_OPERATION,
                     result);
    return m_initialized;
}

void CRdfFwFileBase::Clear() noexcept
{
    m_initialized = false;
    ReleaseFramework();
}

void CRdfFwFileBase::ReleaseFramework() noexcept
{
    m_catalogs.clear();
    m_Framework.reset();
    m_sizeCalculation.reset();
    m_memory.reset();
    m_writeBuffer = {};
}

void CRdfFwFileBase::SetOrigin(CRdfFwOrigin origin, std::uint32_t originVersion) noexcept
{
    m_origin = origin;
    m_originVersion = originVersion;
}

// Reading

CfResult CRdfFwFileBase::ReadRdf(CfBlob cfBlob)
{
    RETURN_IF_FAILED(CheckBlob(THIS_OPERATION, cfBlob));
    return InternalReadRdf(static_cast<const std::uint8_t*>(CfBlobData(cfBlob)), CfBlobByteLen(cfBlob), false);
}

CfResult CRdfFwFileBase::ReadGlobalHeader(CfBlob cfBlob)
{
    RETURN_IF_FAILED(CheckBlob(THIS_OPERATION, cfBlob));
    return InternalReadRdf(static_cast<const std::uint8_t*>(CfBlobData(cfBlob)), CfBlobByteLen(cfBlob), true);
}

CfResult CRdfFwFileBase::InternalReadRdf(const std::uint8_t* pBuffer, std::uint32_t bufferSize, bool headerOnly)
{
    const FrameworkScope scope(*this);
    if (const CfResult started = StartReadingFromRDF(pBuffer, bufferSize); Failed(started))
        Trace::Failure(THIS_OPERATION, "StartReadingFromRDF failed", started);
    REQUIRE(nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);

    CfResult result = ReadHeader(THIS_OPERATION);
    if (Succeeded(result) && !headerOnly) {
        OnReadBegin();
        result = ReadCatalogs(THIS_OPERATION);
        OnReadEnd();
    }
    if (Failed(result))
        Trace::Write(Trace::kFailure, "%1: Failed. Error code: %2", THIS_OPERATION, result);
    return result;
}

CfResult CRdfFwFileBase::StartReadingFromRDF(const std::uint8_t* pBuffer, std::uint32_t bufferSize)
{
    return m_initialized ? InitFrameworkForReading(pBuffer, bufferSize) : InvalidObjectState(THIS_OPERATION);
}

CfResult CRdfFwFileBase::InitFrameworkForReading(const std::uint8_t* pBuffer, std::uint32_t bufferSize)
{
    REQUIRE(nullptr != pBuffer, CF_R_INVALID_ARGUMENTS);
    REQUIRE(0 < bufferSize, CF_R_INVALID_ARGUMENTS);
    m_Framework = std::make_unique<CRdfFwFrameworkForSingleSource>(m_memory.emplace(std::span(pBuffer, bufferSize)));
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::ReadHeader(const Trace::Operation& operation)
{
    // No catalog is asked for yet, so that there is none is the usual answer.
    RdfFwError error = m_Framework->InitializeStartup(0, 0, CRdfFwFrameworkForSingleSource::kBufferSize);
    if (error != RDF_OK && error != RDF_NO_SUCH_CATALOG)
        return Trace::FrameworkFailure("%1: InitializeStartup failed. Error code: %2 => %3", error, operation);

    CRdfFwHeader header = kHeaderTemplate;
    error = m_Framework->GetGlobalHeader(header);
    if (error != RDF_OK)
        return Trace::FrameworkFailure("%1: GetGlobalHeader failed. Error code: %2 => %3", error, operation);
    SetOrigin(header.Origin, header.OriginVersion);
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::ReadCatalogs(const Trace::Operation& operation)
{
    RETURN_IF_FAILED(CheckKind(operation));
    for (const CRdfFwQualifiedCatalogId& id : m_Framework->GetCatalogEnumerator()) {
        const auto creator = RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(id.CatalogId);
        if (creator == nullptr)
            Trace::Write(Trace::kFailure, "%1: CreateInstanceForCatalog failed for catalog Id: %2", operation,
                         id.CatalogId);
        else if (creator->Read2(*m_Framework, id, this) != RDF_OK)
            return CF_R_FAILED;
        else if (const std::uint32_t passedOver = m_Framework->CountPassedOver(); passedOver != 0)
            Trace::Write(Trace::kFailure, "%1: Catalog %2 holds entities where nothing reads them; left out: %3",
                         operation, id.CatalogId, passedOver);
    }
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::CheckKind(const Trace::Operation& operation) const
{
    const std::span<const CRdfFwQualifiedCatalogId> ids = m_Framework->GetCatalogEnumerator();
    const auto takesAll = [ids](const FileKind* kind) {
        return std::ranges::all_of(ids, [kind](const auto& id) { return kind->Takes(id.CatalogId); });
    };
    const FileKind& kind = Kind();
    if (std::ranges::none_of(ids, [&kind](const auto& id) { return kind.Takes(id.CatalogId); }) && !ids.empty()) {
        const auto holder = std::ranges::find_if(fileKinds::kAll, takesAll);
        return Trace::FrameworkFailure("%1: The blob holds none of the catalogs of %2: its catalogs are those of %3. "
                                       "Error code: %4 => %5",
                                       RDF_MALFORMED, operation, kind.name,
                                       holder != fileKinds::kAll.end() ? (*holder)->name : "no one kind of file");
    }
    return CF_SUCCESS;
}

template <class ListReader>
void CRdfFwFileBase::ReadListEntries()
{
    ListReader reader(*m_Framework);
    const CRdfFwQualifiedCatalogId id{reader.GetCatalogId(), kListEntryInstance};
    // A failure lasts, so the creator that delivered the list reports it.
    reader.ReadAll([&](CRdfFwSerializableBase& entry) { OnDataItem(id, entry); });
}

void CRdfFwFileBase::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (EntityOf<CRdfLocTextListCollectionCatalog>(id, entity) != nullptr)
        ReadListEntries<CRdfLocTextListReader>();
    else if (EntityOf<CRdfLocGraphicListCollectionCatalog>(id, entity) != nullptr)
        ReadListEntries<CRdfLocGraphicListReader>();
}

void CRdfFwFileBase::OnDeltaItem(const CRdfFwQualifiedCatalogId& /*id*/, CRdfFwSerializableBase& /*entity*/)
{
    Trace::Write(Trace::kFailure, "%1: Failed. Reading delta items is not supported", THIS_OPERATION);
}

// Writing

CfResult CRdfFwFileBase::ReplaceBlob(CfBlob* pBlob)
{
    CCfBlob blob;
    RETURN_IF_FAILED(WriteRdf(blob));
    blob.MoveTo(pBlob);
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::WriteRdf(CCfBlob& blob)
{
    // However the write ends, also when its checks fail.
    const struct Ending {
        CRdfFwFileBase& file;
        ~Ending() { file.EndWrite(); }
    } ending{*this};
    if (NeedToWrite()) {
        if (const CfResult checked = BeginWrite(); Failed(checked))
            return Trace::Failure(THIS_OPERATION, "Checking the data failed", checked);
    }

    std::uint32_t size = 0;
    CfResult result = InternalWriteRdf(size, blob);
    // The record keeps its misspelling: it is the text that the host's logs have always carried, and what reads
    // them matches on it.
    if (Failed(result))
        Trace::Failure(THIS_OPERATION, "Caclulating the size of the buffer failed", result);

    if (size == 0) {
        Trace::Write(Trace::kHandled, "%1: Buffer is empty, no data has been written.", THIS_OPERATION);
    } else if (Succeeded(result)) {
        result = InternalWriteRdf(size, blob);
        if (Failed(result))
            Trace::Failure(THIS_OPERATION, "Writing the data to the buffer failed", result);
    }
    return result;
}

CfResult CRdfFwFileBase::InternalWriteRdf(std::uint32_t& size, CCfBlob& blob)
{
    if (!NeedToWrite()) {
        Trace::Write(Trace::kHandled, "%1: NeedToWrite returned false", THIS_OPERATION);
        return CF_SUCCESS;
    }

    const FrameworkScope scope(*this);
    if (const CfResult started = StartWritingToRDF(size); Failed(started)) {
        Trace::Write(Trace::kFailure, "%1: Start writing to rdf Failed. Error code: %2", THIS_OPERATION, started);
        return Trace::Failure(THIS_OPERATION, CF_R_FAILED);
    }
    OnRegisterCatalogs();

    CfResult result = CreateCatalogs();
    if (Failed(result))
        Trace::Failure(THIS_OPERATION, "Creating the catalogs failed", result);
    else if (result = WriteData(); Failed(result))
        Trace::Failure(THIS_OPERATION, "Writing the data failed", result);
    else if (result = FinalizeCatalogs(); Failed(result))
        Trace::Failure(THIS_OPERATION, "Finalizing the catalogs failed", result);

    if (m_sizeCalculation)
        size = m_sizeCalculation->GetPos();
    else if (Succeeded(result) && m_memory && m_memory->GetPos() == size)
        blob = m_writeBuffer;
    else if (Succeeded(result))
        result = CF_R_FAILED; // the passes disagree, and the end of the buffer was never written
    return Trace::Report(THIS_OPERATION, result);
}

CfResult CRdfFwFileBase::StartWritingToRDF(std::uint32_t size)
{
    if (!m_initialized)
        return InvalidObjectState(THIS_OPERATION);
    if (size == 0) {
        m_Framework = std::make_unique<CRdfFwFrameworkForSingleSource>(m_sizeCalculation.emplace());
    } else {
        std::uint8_t* bytes = nullptr;
        *m_writeBuffer.Put() = Allocated(CfAllocateBlob(size, &bytes));
        m_Framework = std::make_unique<CRdfFwFrameworkForSingleSource>(m_memory.emplace(bytes, size));
    }
    return SetHeader();
}

CfResult CRdfFwFileBase::SetHeader()
{
    REQUIRE(nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);
    CRdfFwHeader header = kHeaderTemplate;
    header.GlobalVersion = kWrittenGlobalVersion;
    header.Origin = m_origin;
    header.OriginVersion = m_originVersion;
    header.TypesetVersion = kWrittenTypesetVersion;
    const RdfFwError error = m_Framework->InitializeRdfHeaderForWriting(header);
    return error == RDF_OK ? CF_SUCCESS : Trace::Failure(THIS_OPERATION, CF_R_FAILED);
}

CfResult CRdfFwFileBase::CreateCatalogs()
{
    REQUIRE(nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);
    for (const auto& catalog : m_catalogs) {
        if (const RdfFwError error = m_Framework->CreateCatalog(*catalog); error != RDF_OK)
            return Trace::FrameworkFailure("%1: Failed to create the catalog %2. Error code: %3 => %4", error,
                                           THIS_OPERATION, catalog->GetCatalogID());
    }
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::FinalizeCatalogs()
{
    REQUIRE(nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);
    if (m_sizeCalculation)
        return CF_SUCCESS;
    for (const auto& catalog : m_catalogs | std::views::reverse) {
        if (const RdfFwError error = m_Framework->FinalizeCatalog(*catalog); error != RDF_OK)
            return Trace::FrameworkFailure("%1: Failed to finalize the catalog %2. Error code: %3 => %4", error,
                                           THIS_OPERATION, catalog->GetCatalogID());
    }
    return CF_SUCCESS;
}

CfResult CRdfFwFileBase::CheckFinalize(const Trace::Operation& operation, const RdfFwAbstractWriterBase& writer,
                                       RdfFwError error) noexcept
{
    if (error == RDF_OK)
        return CF_SUCCESS;
    return Trace::FrameworkFailure("%1: Failed to finalize the writer for catalog %2. Framework error code: %3 => %4",
                                   error, operation, writer.GetTargetCatalog().GetCatalogID());
}
