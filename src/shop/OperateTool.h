#pragma once
// Helpers of the offers and operations items.
// TODO(OperateTool): the offer helpers (reward parsing of items, price texts, shop nodes) are
// missing; only the analytics name of a resource kind is here.
enum class AssetType : int;
enum class QVCResType : int;

class OperateTool {
public:
    // The analytics name of a resource kind; none for kinds without one.
    static QVCResType ConversionResType(AssetType type);
};
