#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Services {

// One product as the store reports it.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string price;
    std::string currencySymbol;
    std::string currencyCode;
    std::string formattedPrice;
};

// Desktop stand-in for the store's purchase service behind the game's purchase facade: launch with
// the consumable product ids, buy by product id, restore, complete purchases left pending. Every
// answer arrives on a later frame through the main-thread queue. Configured per world (from a
// settings file by the composition root) and scripted by tests through the fields below.
class StorePurchase {
public:
    static StorePurchase& Current();

    // The answers; the purchase facade sets them.
    struct Listener {
        std::function<void(const std::vector<StoreProduct>&)> launched;
        std::function<void()> launchFailed;
        // (product id, the payload handed to Buy)
        std::function<void(const std::string&, const std::string&)> purchaseSucceeded;
        std::function<void()> purchaseFailed;
        std::function<void()> restoreSucceeded;
        std::function<void()> restoreFailed;
        std::function<void(bool)> transactionStateChanged;
    };
    Listener listener;

    // Products the store sells; empty: a record for every launched id, priced from the number in
    // the id (number × 60 − 1 roubles).
    std::vector<StoreProduct> catalogue;
    bool failLaunch = false;
    // Every purchase is refused (cancelled by the player or the store).
    bool refusePurchases = false;
    // A purchase is paid but not delivered: it stays pending until CompletePendingPurchases.
    bool leavePending = false;
    bool failRestore = false;

    struct Transaction {
        std::string id;
        std::string productId;
        std::string payload;
    };
    // Paid purchases not yet delivered, oldest first.
    std::vector<Transaction> pending;
    // Every product id asked for, and every verbose-logging switch.
    std::vector<std::string> buys;
    bool verboseLogging = false;

    bool IsLaunched() const { return launched_; }
    bool InTransaction() const { return inTransaction_; }

    void Launch(const std::vector<std::string>& consumableIds, bool verbose);
    // The payload (the items of the purchase, as the facade wrote them) comes back with the success.
    void Buy(const std::string& productId, const std::string& payload);
    void Restore();
    void CompletePendingPurchases();

private:
    void SetTransaction(bool on);
    std::vector<StoreProduct> launchedProducts_;
    bool launched_ = false;
    bool inTransaction_ = false;
    int64_t nextTransaction_ = 1;
};

}  // namespace Services
