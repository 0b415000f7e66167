#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/vendors/VendorService.h"

namespace vorpel {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Suppressed };
enum class VerificationState { Passed, Failed, Unknown, NotVerified };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
};

struct RevenueEvent {
    std::string eventToken;
    double amount = 0;
    std::string currency;
    std::string transactionId;
};

/// Proof of a purchase from the store that issues tokens.
struct TokenPurchase {
    std::string sku;
    std::string token;
    std::string developerPayload;
};

/// Proof of a purchase from the store that issues receipts.
struct ReceiptPurchase {
    std::string receipt;
    std::string transactionId;
    std::string productId;
};

using Purchase = std::variant<TokenPurchase, ReceiptPurchase>;

/// Attribution of installs and revenue to campaigns, with its add-on that verifies purchases. Main thread only.
class AttributionService : public VendorService {
public:
    using OnVerified = std::function<void(std::optional<VerificationState>)>;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Track(const RevenueEvent& event) = 0;

    virtual void StartVerification(const AttributionConfig& config) = 0;
    /// `receiver` names the scene object through which a native add-on hands its result back.
    virtual void Verify(const Purchase& purchase, OnVerified onVerified, const std::string& receiver) = 0;
};

} // namespace vorpel
