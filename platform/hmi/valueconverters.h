/*
 * Declares, through abstract interfaces alone, how a screen gives out value converters and how a
 * converter leads to its mapping table and entries. Reading goes from IHmiValueConverterContainer
 * to a converter, then to its table, then to a collection of entries. For building,
 * IHmiValueConverterStorage creates a converter, which is then filled and added under an id. The
 * interfaces ending in 2 extend the reading ones with the setters, so code that holds the plain
 * interface has to ask the object for the other.
 */
#pragma once

#include "hmi/collections.h"

namespace HmiGfx {

namespace HmiConditionType {
inline constexpr std::uint8_t Undefined = 0;
inline constexpr std::uint8_t Range = 1;
inline constexpr std::uint8_t Discrete = 2;
inline constexpr std::uint8_t Boolean = 3;
inline constexpr std::uint8_t Bitmask = 4;
inline constexpr std::uint8_t SingleBit = 5;
} // namespace HmiConditionType

struct IHmiSimpleMappingEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E55BD17A-003B-45AC-AC85-E4ADC3098875}");

    /// The value that every kind of entry has.
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetResult(tagCFVARIANT* pResult) noexcept = 0;

protected:
    // Protected and not virtual, as in the other interfaces here, so that outside code cannot
    // delete an object through an interface pointer.
    ~IHmiSimpleMappingEntry() = default;
};

// Derives from ICfUnknown and not from IHmiSimpleMappingEntry, so the two GetValue methods are
// unrelated and a pointer to one kind of entry must not be cast to the other.
struct IHmiRangeMappingEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{9B1BE90D-59DF-41F1-83E0-CF1AB841B55F}");

    virtual CfResult GetRangeType(std::uint8_t* pRangeType) noexcept = 0;
    virtual CfResult GetFirstBound(tagCFVARIANT* pBound) noexcept = 0;
    virtual CfResult GetSecondBound(tagCFVARIANT* pBound) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IHmiRangeMappingEntry() = default;
};

struct IHmiMappingTable : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{B654480D-9F88-44F2-8BEE-FB407A7CC176}");

    virtual CfResult GetDefaultValue(tagCFVARIANT* pValue) noexcept = 0;
    // Writes 32 bits, although the HmiConditionType constants and SetConditionType use 8, so the
    // caller needs a full std::uint32_t.
    virtual CfResult GetConditionType(std::uint32_t* pConditionType) noexcept = 0;
    /// Of `IHmiRangeMappingEntry` for a range condition, else of `IHmiSimpleMappingEntry`.
    virtual CfResult GetEntries(IHmiCollection** ppEntries) noexcept = 0;

protected:
    ~IHmiMappingTable() = default;
};

struct IHmiMappingTable2 : IHmiMappingTable {
    // Hides the inherited IID: naming the derived type in a query asks for the derived interface.
    static constexpr CfUUID IID = CfUUIDFromString("{1DEDDF2A-7619-4E80-AB7C-9092E408D151}");

    virtual CfResult SetDefaultValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetConditionType(std::uint8_t conditionType) noexcept = 0;
    /// The result comes first.
    virtual CfResult AddSimpleEntry(const tagCFVARIANT* pResult, const tagCFVARIANT* pValue) noexcept = 0;
    // The value comes last here, after both bounds. All three pointers have the same type, so the
    // compiler does not catch a mix-up.
    virtual CfResult AddRangeEntry(std::uint8_t rangeType, const tagCFVARIANT* pFirstBound,
                                   const tagCFVARIANT* pSecondBound, const tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IHmiMappingTable2() = default;
};

struct IHmiValueConverter : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{C0DC4424-47AE-4343-999F-D460EB66CF56}");

    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    /// The converter's own table.
    virtual CfResult GetMappingTable(IHmiMappingTable** ppTable) noexcept = 0;

protected:
    ~IHmiValueConverter() = default;
};

struct IHmiValueConverter2 : IHmiValueConverter {
    static constexpr CfUUID IID = CfUUIDFromString("{6FACA84E-3CC5-4E0A-ACB7-2FC76EB3E6AC}");

    virtual CfResult SetId(std::uint32_t id) noexcept = 0;

protected:
    ~IHmiValueConverter2() = default;
};

/// Answered by a screen.
struct IHmiValueConverterContainer : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{B0FAA2F2-CC5F-4531-889E-7DB285FAD961}");

    /// Of `IHmiValueConverter`.
    virtual CfResult GetValueConverters(IHmiCollection** ppConverters) noexcept = 0;

protected:
    ~IHmiValueConverterContainer() = default;
};

/// Answered by a screen.
struct IHmiValueConverterStorage : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{0CD705BE-A23E-4D11-ABC9-3A0EC7B62F34}");

    /// The converter belongs to the screen only once it has been added.
    virtual CfResult CreateValueConverter(IHmiValueConverter** ppConverter) noexcept = 0;
    // Takes the id as a plain number, whereas FindValueConverter looks a converter up by a
    // tagCFREF.
    virtual CfResult AddValueConverter(std::uint32_t id, IHmiValueConverter* pConverter) noexcept = 0;
    virtual CfResult FindValueConverter(const tagCFREF* pConverterId, IHmiValueConverter** ppConverter) noexcept = 0;

protected:
    ~IHmiValueConverterStorage() = default;
};

} // namespace HmiGfx
