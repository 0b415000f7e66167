#pragma once

#include "platform/bridge/NativeExtension.h"

namespace vorpel {

/// The bridge of a build without a store channel's own login and payment: a login succeeds at once, and a payment does
/// nothing. It also takes the messages that Java sends to "Receiver".
class NativeExtensionPlugin final : public NativeExtension {
public:
    static void Describe(Class<NativeExtensionPlugin, NativeExtension>& c);

    Value TryCallNative(const std::string& method, const ArgumentArray& args) override;
    Value GetValueNative(const JavaText& name) override;

private:
    void LoginCallback(const std::string& text);
    void ErrorCallback(const std::string& text);
    void PayCallback(const std::string& text);
    void PlayMovieFinish(const std::string&) { FinishMovie(); }

    // For a channel's login and payment to fill.
    Callback<void(const std::string&)> loginCallback;
    Callback<void(const std::string&)> errorCallback;
    Callback<void(const std::string&)> payCallback;
};

/// A record for the scripts' own use.
struct LoginResultData : Record {
    static void Describe(Class<LoginResultData, Record>& c);

    bool isSuc = false;
};

} // namespace vorpel
