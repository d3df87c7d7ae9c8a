#pragma once

#include "host/object.h"

namespace host {

class StylePart;

/// It is complex when it has parts.
class StyleProperty final : public Object<IHmiStyleProperty2, IHmiStyleProperty> {
public:
    explicit StyleProperty(std::uint32_t propertyId) noexcept;
    ~StyleProperty() override;

    StylePart& AddPart(std::uint32_t typeId);

    const std::uint32_t id;
    CCfVariant value;
    Sequence<StylePart> parts;

    CfResult GetPropertyId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult GetParts(IHmiCollection** ppParts) noexcept override;
    CfResult IsComplex(bool* pIsComplex) noexcept override { return Get(!parts.empty(), pIsComplex); }
    CfResult CreatePart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept override;
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override { return Put(value, pValue); }
};

/// The plain side of a style item or of a part. A property comes to be when it is first asked for.
class StyleElement {
public:
    StyleProperty& At(std::uint32_t propertyId);

    StyleElement& Set(std::uint32_t propertyId, auto value)
    {
        At(propertyId).value = CCfVariant(std::move(value));
        return *this;
    }

    const std::uint32_t typeId;
    Table<StyleProperty> properties;

protected:
    explicit StyleElement(std::uint32_t type) noexcept : typeId(type) {}
};

/// The operations that style items and parts have in common.
template <class... Interfaces>
class StyleObject : public Object<Interfaces...>, public StyleElement {
public:
    CfResult GetTypeId(std::uint32_t* pId) noexcept override { return this->Get(typeId, pId); }
    CfResult GetProperties(IHmiCollection** ppProperties) noexcept override
    {
        return this->GetAll(properties, ppProperties);
    }

    CfResult CreateProperty(std::uint32_t id, IHmiStyleProperty2** ppProperty) noexcept override
    {
        return this->Run([&] { Give(&Insert(properties, id, Hmi::Make<StyleProperty>(id)), ppProperty); });
    }

protected:
    StyleObject(const char* className, std::uint32_t type) noexcept
        : Object<Interfaces...>(className), StyleElement(type)
    {
    }
};

class StylePart final : public StyleObject<IHmiStylePart2, IHmiStylePart> {
public:
    explicit StylePart(std::uint32_t type) noexcept : StyleObject("StylePart", type) {}
};

class StyleItem final : public StyleObject<IHmiStyleItem2, IHmiStyleItem> {
public:
    StyleItem(std::uint32_t type, std::wstring itemName) noexcept
        : StyleObject("StyleItem", type), name(std::move(itemName))
    {
    }

    std::wstring name;
    bool flag = false;
    /// The value of its property, which is not among `properties`: set as an SREF or a REF, read as a REF.
    tagCFREF renderingTemplate{};

    CfResult GetPropertyValue(std::uint32_t id, tagCFVARIANT* pValue) noexcept override;
    CfResult SetPropertyValue(std::uint32_t id, const tagCFVARIANT* pValue) noexcept override;
    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult GetFlag(bool* pFlag) noexcept override { return Get(flag, pFlag); }
    CfResult SetFlag(bool isSet) noexcept override { return Put(flag, isSet); }
};

class Style final : public Object<IHmiStyle2, IHmiStyle> {
public:
    Style() noexcept : Object("Style") {}

    StyleItem& AddItem(std::uint32_t typeId, std::wstring name) { return Append(items, typeId, std::move(name)); }
    StylePart& AddCommonPart(std::uint32_t typeId) { return Append(commonParts, typeId); }

    std::uint32_t id = 0;
    std::vector<CCfVariant> renderingTemplates;
    Sequence<StyleItem> items;
    Sequence<StylePart> commonParts;

    CfResult GetStyleItems(IHmiCollection** ppItems) noexcept override { return GetAll(items, ppItems); }
    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetCommonParts(IHmiCollection** ppParts) noexcept override { return GetAll(commonParts, ppParts); }
    CfResult CreateStyleItem(std::uint32_t typeId, CFSTR name, IHmiStyleItem2** ppItem) noexcept override;
    CfResult SetId(std::uint32_t styleId) noexcept override { return Put(id, styleId); }
    CfResult SetRenderingTemplates(ICfArrayVariant* pArray) noexcept override
    {
        return Put(renderingTemplates, pArray);
    }
    CfResult GetRenderingTemplates(ICfArrayVariant** ppArray) noexcept override;
    CfResult CreateCommonPart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept override;
};

} // namespace host
