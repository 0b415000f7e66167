#pragma once

#include "engine/object/Class.h"

namespace vorpel {

/// The account service's id and key, and the signed report that a client has started. As an asset it holds the
/// build's values of the two.
class TovrikUserCenter final : public Object {
public:
    /// A request's fields, in the order in which they are sent.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// The asset's name in the resources.
    static constexpr const char* configName = "TovrikUserCenterConfig";

    static void Describe(Class<TovrikUserCenter, Object>& c);

    /// Takes id and key from the asset, unless there is an id already.
    static void TryInit();

    /// Its failures, and its answer, only go to the log.
    static void TrackPreLogin(const std::string& ename, int eid, const std::optional<std::string>& einfo,
                              const std::optional<std::string>& ext);

    /// Adds "timestamp" where there is none, "appid", and "sig": the MD5 of the client key followed by the values, in
    /// the order of their names. The service works it out the same way.
    static void AppendSig(Fields& map);

    /// Unix time in seconds.
    static std::string Timestamp();

    static inline Static<std::string> appid;
    static inline Static<std::string> clientkey; ///< A secret: never log it.

    std::string _appid;
    std::string _clientkey;
};

} // namespace vorpel
