/*
 * Logs each call with values it was given, and sends nothing. Only `Verify` owes its caller an
 * answer: it queues the callback, which `Poll` runs later with a fixed result. No call depends on
 * an earlier one, so a purchase can be verified without a start.
 */
#include "engine/vendors/offline/OfflineAttribution.h"

namespace vorpel {
namespace {

const char* NameOf(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

} // namespace

void OfflineAttribution::Start(const AttributionConfig& config) {
    Log::Info("[offline attribution] start {} in {}", config.appToken, NameOf(config.environment));
}

void OfflineAttribution::SetPaused(bool paused) {
    Log::Info("[offline attribution] session {}", paused ? "paused" : "resumed");
}

void OfflineAttribution::Track(const RevenueEvent& event) {
    Log::Info("[offline attribution] event {}: {} {}, transaction {}", event.eventToken, event.amount, event.currency,
              event.transactionId);
}

void OfflineAttribution::StartVerification(const AttributionConfig& config) {
    Log::Info("[offline attribution] start verification {} in {}", config.appToken, NameOf(config.environment));
}

void OfflineAttribution::Verify(const Purchase& purchase, OnVerified onVerified, const std::string&) {
    // A purchase holds either a token or a receipt; `std::get` would throw for any third kind.
    const auto* byToken = std::get_if<TokenPurchase>(&purchase);
    Log::Info("[offline attribution] verify {}",
              byToken ? byToken->sku : std::get<ReceiptPurchase>(purchase).productId);
    answers.Add([onVerified = std::move(onVerified)] { onVerified(VerificationState::NotVerified); });
}

} // namespace vorpel
