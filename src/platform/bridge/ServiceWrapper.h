#pragma once

#include "core/registry/SingtonMng.h"

namespace vorpel {

enum class WrapperScope { Restart, Process };

/// The singleton through which scripts reach a platform service. Its object takes the name `Self::receiver`, by which
/// native messages address it.
template <class Self, WrapperScope scope>
class ServiceWrapper : public Behaviour, public ISington {
public:
    static Self& Instance() {
        return scope == WrapperScope::Restart ? SingtonMng::GetMono<Self>() : SingtonMng::GetMonoDontDestroy<Self>();
    }

    void SingtonInit() final { SetName(Self::receiver); }

protected:
    static void DescribeSingleton(Class<Self, Behaviour>& c) {
        constexpr std::string_view lasting =
            scope == WrapperScope::Restart ? "it goes with a soft restart" : "it lasts through soft restarts";
        c.template Property<&ServiceWrapper::Instance>("instance")
            .Doc(fmt::format("The one wrapper, made on first use on an object named \"{}\"; {}.", Self::receiver,
                             lasting));
        c.template Method<&ServiceWrapper::SingtonInit>("SingtonInit")
            .Doc(fmt::format("Names its object \"{}\", as the registry does once it has made it.", Self::receiver));
    }

    /// Scripts call an operation on the instance even where, as here, it needs nothing of it.
    template <auto function>
    static MemberOptions DescribeOperation(Class<Self, Behaviour>& c, std::string_view name) {
        return [&]<class Result, class... Args>(Result (*)(Args...)) {
            return c.Method(name, [](Self&, Args... args) { return function(args...); });
        }(function);
    }
};

} // namespace vorpel
