#include "engine/script/ValueTypes.h"

#include "engine/script/LuaState.h"

namespace vorpel {
namespace {

constexpr size_t largestByteArray = size_t{1} << 30;

/// Members whose names begin with two underscores are the metamethods of the instances.
template <class T>
void DescribeArithmetic(Class<T>& c) {
    c.StaticMethod("__add", [](const T& a, const T& b) { return a + b; });
    c.StaticMethod("__sub", [](const T& a, const T& b) { return a - b; });
    c.StaticMethod("__mul", [](const T& a, float factor) { return a * factor; });
    c.StaticMethod("__mul", [](float factor, const T& a) { return a * factor; });
    c.StaticMethod("__mul", [](const T& a, const T& b) { return a * b; });
    c.StaticMethod("Lerp", [](const T& from, const T& to, float t) { return Lerp(from, to, t); });
}

template <class V>
void DescribeVector(Class<V>& c) {
    DescribeArithmetic(c);
    c.template Field<&V::x>("x");
    c.template Field<&V::y>("y");
    c.Property("zero", [] { return V(0); });
    c.Property("one", [] { return V(1); });
    c.Property("magnitude", [](const V& self) { return glm::length(self); });
    c.Property("sqrMagnitude", [](const V& self) { return glm::dot(self, self); });
    c.Property("normalized", [](const V& self) { return Normalized(self); });
    c.StaticMethod("Distance", [](const V& a, const V& b) { return glm::distance(a, b); });
    c.StaticMethod("Dot", [](const V& a, const V& b) { return glm::dot(a, b); });
    c.StaticMethod("__div", [](const V& a, float divisor) { return a / divisor; });
    c.StaticMethod("__unm", [](const V& a) { return V(0) - a; });
    c.StaticMethod("__eq", [](const V& a, const V& b) { return Coincide(a, b); });
    c.Method("__tostring",
             [](const V& self) { return fmt::format("({:g})", fmt::join(&self[0], &self[0] + V::length(), ", ")); });
}

size_t PositionIn(const Bytes& bytes, int index) {
    if (index < 1 || static_cast<size_t>(index) > bytes.size()) throw Error("there is no byte {}", index);
    return static_cast<size_t>(index) - 1;
}

} // namespace

static void Describe(Class<Vector2>& c) {
    c.Name("Engine.Vector2");
    c.Constructor<float, float>().Defaults(0, 0);
    DescribeVector(c);
}

static void Describe(Class<Vector3>& c) {
    c.Name("Engine.Vector3");
    c.Constructor<float, float, float>().Defaults(0, 0, 0);
    DescribeVector(c);
    c.Field<&Vector3::z>("z");
    c.Constant("right", axis::right);
    c.Constant("up", axis::up);
    c.Constant("forward", axis::forward);
    c.Method<&Angle>("Angle");
    c.StaticMethod("Cross", [](const Vector3& a, const Vector3& b) { return glm::cross(a, b); });
}

static void Describe(Class<Vector4>& c) {
    c.Name("Engine.Vector4");
    c.Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    DescribeVector(c);
    c.Field<&Vector4::z>("z");
    c.Field<&Vector4::w>("w");
}

static void Describe(Class<Quaternion>& c) {
    c.Name("Engine.Quaternion");
    c.Constructor([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }).Defaults(0, 0, 0, 1);
    c.Field<&Quaternion::x>("x");
    c.Field<&Quaternion::y>("y");
    c.Field<&Quaternion::z>("z");
    c.Field<&Quaternion::w>("w");
    c.Constant("identity", Quaternion());
    c.Property("eulerAngles", [](const Quaternion& self) { return ToEuler(self); });
    c.Method<&FromEuler>("Euler");
    c.StaticMethod("Euler", [](float x, float y, float z) { return FromEuler({x, y, z}); });
    c.Method<&AngleAxis>("AngleAxis");
    c.Method<&LookRotation>("LookRotation").Defaults(axis::up);
    c.StaticMethod("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; });
    c.StaticMethod("__mul", [](const Quaternion& a, const Vector3& vector) { return a * vector; });
    c.StaticMethod("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; });
    c.Method("__tostring",
             [](const Quaternion& q) { return fmt::format("({:g}, {:g}, {:g}, {:g})", q.x, q.y, q.z, q.w); });
}

static void Describe(Class<Color>& c) {
    c.Name("Engine.Color");
    c.Constructor<float, float, float, float>().Defaults(0, 0, 0, 1);
    DescribeArithmetic(c);
    c.Field<&Color::r>("r");
    c.Field<&Color::g>("g");
    c.Field<&Color::b>("b");
    c.Field<&Color::a>("a");
    c.Constant("white", Color::white);
    c.Constant("black", Color::black);
    c.Constant("clear", Color::clear);
    c.Constant("gray", Color::gray);
    c.Constant("red", Color::red);
    c.Constant("green", Color::green);
    c.Constant("blue", Color::blue);
    c.Constant("yellow", Color::yellow);
    c.StaticMethod("__eq", [](const Color& a, const Color& b) { return Coincide(a.ToVector(), b.ToVector()); });
    c.Method("__tostring",
             [](const Color& v) { return fmt::format("RGBA({:g}, {:g}, {:g}, {:g})", v.r, v.g, v.b, v.a); });
}

static void Describe(Class<Rect>& c) {
    c.Name("Engine.Rect");
    c.Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    c.Field<&Rect::x>("x");
    c.Field<&Rect::y>("y");
    c.Field<&Rect::width>("width");
    c.Field<&Rect::height>("height");
    c.Field<&Rect::x>("xMin", Readable);
    c.Field<&Rect::y>("yMin", Readable);
    c.Property<&Rect::XMax>("xMax");
    c.Property<&Rect::YMax>("yMax");
    c.Property<&Rect::Size>("size");
    c.Property<&Rect::Center>("center");
    c.Method<&Rect::Contains>("Contains");
    c.StaticMethod("__eq", [](const Rect& a, const Rect& b) { return a == b; });
    c.Method("__tostring",
             [](const Rect& r) { return fmt::format("({:g}, {:g}, {:g} x {:g})", r.x, r.y, r.width, r.height); });
}

static void Describe(Class<Bytes>& c) {
    c.Name("Engine.Bytes");
    c.Constructor([](std::string_view text) { return CopyBytes(text); }).Defaults("");
    c.Constructor([](std::int64_t length) {
        if (static_cast<size_t>(length) > largestByteArray) throw Error("there can be no array of {} bytes", length);
        return Bytes(static_cast<size_t>(length));
    });
    c.Method("ToString", [](const Bytes& self) { return AsText(self); });
    c.Method("Get", [](const Bytes& self, int index) { return self[PositionIn(self, index)]; });
    c.Method("Set", [](Bytes& self, int index, std::uint8_t byte) { self[PositionIn(self, index)] = byte; });
    c.Method("__len", [](const Bytes& self) { return self.size(); });
}

static void Describe(Class<CallbackList>& c) {
    c.Name("Engine.Callback");
}

const ClassInfo& ClassOfValue(Kind kind) {
    switch (kind) {
        case Kind::Vector2: return ClassOf<Vector2>();
        case Kind::Vector3: return ClassOf<Vector3>();
        case Kind::Vector4: return ClassOf<Vector4>();
        case Kind::Quaternion: return ClassOf<Quaternion>();
        case Kind::Color: return ClassOf<Color>();
        case Kind::Rect: return ClassOf<Rect>();
        case Kind::Bytes: return ClassOf<Bytes>();
        default: return ClassOf<CallbackList>();
    }
}

void LuaState::OpenValueTypes() {
    for (const Kind kind :
         {Kind::Vector2, Kind::Vector3, Kind::Vector4, Kind::Quaternion, Kind::Color, Kind::Rect, Kind::Bytes}) {
        Bind(ClassOfValue(kind));
    }
}

} // namespace vorpel
