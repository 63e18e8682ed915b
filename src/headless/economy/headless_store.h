/*
 * Declares the shop's catalogue, whose lists are handed out by reference and stay owned by the
 * store.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/services/store.h"

namespace quartermile {

class ContentFolder;
class DataReader;

/// The catalogue of data/store.json.
class HeadlessStore final : public Store {
public:
    explicit HeadlessStore(const ContentFolder& content);

    const std::vector<StoreItemInfo>& GetGoldPacks() const override { return goldPacks_; }
    const std::vector<StoreItemInfo>& GetBoxes() const override { return boxes_; }
    const StoreItemInfo& GetTutorialBox() const override { return tutorialBox_; }
    const ShopChestInfo& GetShopChestByIngameId(std::string_view ingameId) const override;

private:
    // Besides returning the item for the caller to keep, files its chest under the item's id in
    // `chests_`.
    StoreItemInfo AddBox(const DataReader& data, int softPrice, int hardPrice);

    std::vector<StoreItemInfo> goldPacks_;
    std::vector<StoreItemInfo> boxes_;
    StoreItemInfo tutorialBox_;
    // Covers the tutorial box too. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, ShopChestInfo, std::less<>> chests_;
};

}  // namespace quartermile
