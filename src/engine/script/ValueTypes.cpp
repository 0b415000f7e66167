/*
 * Tells the script binding what vectors, quaternions, colours, rectangles, byte arrays and
 * callback objects look like to a script: their names, constructors, members, operators and help
 * texts. Each `Describe` overload fills in the `Class` of one C++ type, and two templates hold
 * what several types share, so a change in a template reaches each type that uses it.
 * `ClassOfValue` turns a `Kind` into the class of its type, and `LuaState::OpenValueTypes` passes
 * seven of those classes to `Bind`. Errors in script arguments are thrown as `Error`.
 */
#include "engine/script/ValueTypes.h"

#include "engine/script/LuaState.h"

namespace vorpel {
namespace {

// A script asks for an array with a single number, so without a limit one wrong number could ask
// for any amount of memory. The shift gives 1,073,741,824 bytes, and a length of exactly that is
// still allowed.
constexpr size_t largestByteArray = size_t{1} << 30;

/// Members whose names begin with two underscores are the metamethods of the instances.
template <class T>
void DescribeArithmetic(Class<T>& c) {
    // Operators are static because neither operand is the owner: Lua calls the same metamethod
    // whichever side the value stands on.
    c.StaticMethod("__add", [](const T& a, const T& b) { return a + b; });
    c.StaticMethod("__sub", [](const T& a, const T& b) { return a - b; });
    c.StaticMethod("__mul", [](const T& a, float factor) { return a * factor; });
    // Lua hands over the operands in the order written, so `2 * v` arrives with the number first
    // and needs an overload of its own. It swaps them, so `T` needs an operator only for a factor
    // on the right.
    c.StaticMethod("__mul", [](float factor, const T& a) { return a * factor; });
    c.StaticMethod("__mul", [](const T& a, const T& b) { return a * b; });
    c.StaticMethod("Lerp", [](const T& from, const T& to, float t) { return Lerp(from, to, t); })
        .Doc("from, to, t",
             "The value `t` of the way from `from` to `to`, each part alike; `t` is held between 0 and 1.");
}

// Holds what vectors of two, three and four components have in common. It names only `x` and `y`,
// which all three have; `z` and `w` are added by the `Describe` of the types that have them.
template <class V>
void DescribeVector(Class<V>& c) {
    DescribeArithmetic(c);
    // The type of `c` depends on `V`, so `template` is required: without it the compiler would
    // read the `<` as a comparison.
    c.template Field<&V::x>("x").Doc("Its part along x, to the right on the screen and in the world.");
    c.template Field<&V::y>("y").Doc("Its part along y, up on the screen and in the world.");
    c.Property("zero", [] { return V(0); }).Doc("A new vector with every component 0.");
    c.Property("one", [] { return V(1); }).Doc("A new vector with every component 1.");
    // For (3, 4) this gives 5, and `sqrMagnitude` gives 25 without taking the root.
    c.Property("magnitude", [](const V& self) {
         return glm::length(self);
     }).Doc("Its length: the square root of the sum of its parts' squares.");
    c.Property("sqrMagnitude", [](const V& self) {
         return glm::dot(self, self);
     }).Doc("The square of its length, cheaper than `magnitude` for comparing lengths.");
    c.Property("normalized", [](const V& self) {
         return Normalized(self);
     }).Doc("A copy of length 1 in the same direction; zero for a vector shorter than 0.00001.");
    c.StaticMethod("Distance", [](const V& a, const V& b) {
         return glm::distance(a, b);
     }).Doc("a, b", "How far apart the points `a` and `b` are.");
    c.StaticMethod("Dot", [](const V& a, const V& b) {
         return glm::dot(a, b);
     }).Doc("a, b", "The dot product: the sum of the products of their components.");
    // Only a number can be the divisor. Zero raises no error: the parts become infinite or not a
    // number, as floats do.
    c.StaticMethod("__div", [](const V& a, float divisor) { return a / divisor; });
    // Subtracting from zero keeps a zero part a plain 0, where a negated one would print as -0.
    c.StaticMethod("__unm", [](const V& a) { return V(0) - a; });
    // Lua asks this only when both operands are userdata, so comparing a vector with a number is
    // simply false. Table keys do not use it: two equal vectors in separate userdata are two
    // different keys.
    c.StaticMethod("__eq", [](const V& a, const V& b) { return Coincide(a, b); });
    // `V::length()` is the number of components, not the magnitude. The components lie side by
    // side, so one range from the first serves every size: (1, 2.5) prints as "(1, 2.5)".
    c.Method("__tostring",
             [](const V& self) { return fmt::format("({:g})", fmt::join(&self[0], &self[0] + V::length(), ", ")); });
}

// Turns a script's index, which counts from 1, into a C++ position. In an array of 3 bytes, 3
// gives 2, while 0 and 4 throw. Testing for less than 1 first keeps a negative index from becoming
// a huge unsigned one in the cast.
size_t PositionIn(const Bytes& bytes, int index) {
    if (index < 1 || static_cast<size_t>(index) > bytes.size()) throw Error("there is no byte {}", index);
    return static_cast<size_t>(index) - 1;
}

} // namespace

static void Describe(Class<Vector2>& c) {
    c.Name("Engine.Vector2");
    c.Doc("A point or direction on a plane, such as a screen position in pixels; `==` allows 0.00001 for rounding.");
    // One argument sets `x` alone: 3 gives (3, 0), unlike `V(3)` in C++, which fills every
    // component.
    c.Constructor<float, float>().Defaults(0, 0).Doc("x, y", "A vector of the two components; those left out are 0.");
    DescribeVector(c);
}

static void Describe(Class<Vector3>& c) {
    c.Name("Engine.Vector3");
    c.Doc("A point or direction in space; y is up and z forward. `==` allows 0.00001 for rounding.");
    c.Constructor<float, float, float>().Defaults(0, 0, 0).Doc(
        "x, y, z", "A vector of the three components; those left out are 0.");
    DescribeVector(c);
    c.Field<&Vector3::z>("z").Doc("Its part along z, forward: away from a camera that looks along z.");
    c.Constant("right", axis::right).Doc("The unit vector along x, (1, 0, 0).");
    c.Constant("up", axis::up).Doc("The unit vector along y, (0, 1, 0).");
    c.Constant("forward", axis::forward).Doc("The unit vector along z, (0, 0, 1).");
    c.Method<&Angle>("Angle").Doc("a, b",
                                  "The angle between two directions in degrees, from 0 to 180; 0 when one is zero.");
    // The order of the arguments decides the sign: `right` with `up` gives `forward`, (0, 0, 1),
    // and `up` with `right` gives (0, 0, -1).
    c.StaticMethod("Cross", [](const Vector3& a, const Vector3& b) {
         return glm::cross(a, b);
     }).Doc("a, b", "The cross product: at right angles to both, as long as the area of the parallelogram they span.");
}

static void Describe(Class<Vector4>& c) {
    c.Name("Engine.Vector4");
    c.Doc("Four numbers, as shaders take them; `==` allows 0.00001 for rounding.");
    c.Constructor<float, float, float, float>()
        .Defaults(0, 0, 0, 0)
        .Doc("x, y, z, w", "A vector of the four components; those left out are 0.");
    DescribeVector(c);
    c.Field<&Vector4::z>("z").Doc("The third of its four numbers, which a shader reads as `.z`.");
    c.Field<&Vector4::w>("w").Doc("The fourth of its four numbers, which a shader reads as `.w`.");
}

static void Describe(Class<Quaternion>& c) {
    c.Name("Engine.Quaternion");
    c.Doc("A rotation. `a * b` turns by `b`, then by `a`; `q * vector` turns the vector.");
    // The C++ constructor takes `w` first while scripts pass it last, so the lambda reorders them.
    // Binding the constructor directly, as the vectors do, would put each number in the wrong
    // component.
    c.Constructor([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
        .Defaults(0, 0, 0, 1)
        .Doc("x, y, z, w", "The rotation of those components, `w` last; with none it is no rotation.");
    c.Field<&Quaternion::x>("x").Doc("The x component of the axis part, the sine of half the angle times the axis.");
    c.Field<&Quaternion::y>("y").Doc("The y component of the axis part.");
    c.Field<&Quaternion::z>("z").Doc("The z component of the axis part.");
    c.Field<&Quaternion::w>("w").Doc("The cosine of half the angle.");
    c.Constant("identity", Quaternion()).Doc("No rotation, (0, 0, 0, 1), which leaves every vector as it is.");
    c.Property("eulerAngles", [](const Quaternion& self) {
         return ToEuler(self);
     }).Doc("The angles about x, y and z in degrees, each in [0, 360), that `Euler` makes it from.");
    c.Method<&FromEuler>("Euler").Doc(
        "degrees", "The rotation by `degrees.z` about z, then `degrees.x` about x, then `degrees.y` about y.");
    // Packs the three numbers into the vector that the other `Euler` takes, so both forms go
    // through `FromEuler` and agree.
    c.StaticMethod("Euler", [](float x, float y, float z) {
         return FromEuler({x, y, z});
     }).Doc("x, y, z", "The rotation by `z` degrees about z, then `x` about x, then `y` about y.");
    c.Method<&AngleAxis>("AngleAxis").Doc("degrees, axis", "The rotation by `degrees` about the direction `axis`.");
    c.Method<&LookRotation>("LookRotation")
        .Defaults(axis::up)
        .Doc("forward, up", "The rotation that turns z to `forward` and y towards `up`; none for a zero `forward`.");
    c.StaticMethod("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; });
    // Lua tries the left operand's metamethod first, so `q * v` comes here although `Vector3` has
    // a `__mul` too. With the vector on the left, the `__mul` of `Vector3` is asked instead, and
    // it has no overload for a quaternion.
    c.StaticMethod("__mul", [](const Quaternion& a, const Vector3& vector) { return a * vector; });
    // Uses the type's own `==` and not `Coincide`, so the class text promises no allowance for
    // rounding.
    c.StaticMethod("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; });
    c.Method("__tostring",
             [](const Quaternion& q) { return fmt::format("({:g}, {:g}, {:g}, {:g})", q.x, q.y, q.z, q.w); });
}

static void Describe(Class<Color>& c) {
    c.Name("Engine.Color");
    c.Doc("A colour of four parts from 0 to 1: red, green, blue, and alpha, 0 for clear and 1 for opaque.");
    c.Constructor<float, float, float, float>()
        .Defaults(0, 0, 0, 1)
        .Doc("r, g, b, a", "The colour of those parts, 0 to 1; left out, a part is 0 and alpha is 1.");
    // Colours share sums, products and `Lerp` with the vectors, but get no division, negation or
    // lengths.
    DescribeArithmetic(c);
    c.Field<&Color::r>("r").Doc("How much red, from 0 for none to 1 for full.");
    c.Field<&Color::g>("g").Doc("How much green, from 0 for none to 1 for full.");
    c.Field<&Color::b>("b").Doc("How much blue, from 0 for none to 1 for full.");
    c.Field<&Color::a>("a").Doc("Alpha, from 0 for clear to 1 for opaque.");
    c.Constant("white", Color::white).Doc("Opaque white, (1, 1, 1, 1).");
    c.Constant("black", Color::black).Doc("Opaque black, (0, 0, 0, 1).");
    c.Constant("clear", Color::clear).Doc("Black with alpha 0, (0, 0, 0, 0).");
    c.Constant("gray", Color::gray).Doc("Opaque middle grey, (0.5, 0.5, 0.5, 1).");
    c.Constant("red", Color::red).Doc("Opaque red, (1, 0, 0, 1).");
    c.Constant("green", Color::green).Doc("Opaque green, (0, 1, 0, 1).");
    c.Constant("blue", Color::blue).Doc("Opaque blue, (0, 0, 1, 1).");
    c.Constant("yellow", Color::yellow).Doc("Opaque yellow, (1, 0.92, 0.016, 1).");
    // Compares as vectors, so colours get the same allowance for rounding as those.
    c.StaticMethod("__eq", [](const Color& a, const Color& b) { return Coincide(a.ToVector(), b.ToVector()); });
    // The prefix tells a colour from a `Vector4` of the same numbers in printed text.
    c.Method("__tostring",
             [](const Color& v) { return fmt::format("RGBA({:g}, {:g}, {:g}, {:g})", v.r, v.g, v.b, v.a); });
}

static void Describe(Class<Rect>& c) {
    c.Name("Engine.Rect");
    c.Doc(
        "A rectangle by its corner of least x and y, its width and its height, as screens and textures measure them.");
    c.Constructor<float, float, float, float>()
        .Defaults(0, 0, 0, 0)
        .Doc("x, y, width, height",
             "The rectangle with its least corner at (`x`, `y`) and that size; those left out are 0.");
    c.Field<&Rect::x>("x").Doc("The least x, where the rectangle begins.");
    c.Field<&Rect::y>("y").Doc("The least y, where the rectangle begins.");
    c.Field<&Rect::width>("width").Doc("The size along x, from `x` to `xMax`.");
    c.Field<&Rect::height>("height").Doc("The size along y, from `y` to `yMax`.");
    // A second name for the field `x`, open to reading only; a script moves the rectangle through
    // `x`. The size stays as it is then: with a width of 5, moving `x` from 10 to 20 moves `xMax`
    // from 15 to 25.
    c.Field<&Rect::x>("xMin", Readable).Doc("The least x; the same as `x`.");
    c.Field<&Rect::y>("yMin", Readable).Doc("The least y; the same as `y`.");
    c.Property<&Rect::XMax>("xMax").Doc("Where it ends along x: `x + width`.");
    c.Property<&Rect::YMax>("yMax").Doc("Where it ends along y: `y + height`.");
    c.Property<&Rect::Size>("size").Doc("`width` and `height` as a vector.");
    c.Property<&Rect::Center>("center").Doc("The point halfway across and halfway up.");
    // Because the far edges are left out, a point on the border between two adjoining rectangles
    // lies in just one of them.
    c.Method<&Rect::Contains>("Contains")
        .Doc("point", "Whether `point` lies inside: its least edges count as inside, `xMax` and `yMax` do not.");
    c.StaticMethod("__eq", [](const Rect& a, const Rect& b) { return a == b; });
    c.Method("__tostring",
             [](const Rect& r) { return fmt::format("({:g}, {:g}, {:g} x {:g})", r.x, r.y, r.width, r.height); });
}

static void Describe(Class<Bytes>& c) {
    c.Name("Engine.Bytes");
    c.Doc("A mutable array of bytes, such as a file or a packet's body; `#bytes` is its length.");
    // Of the two constructors only this one has a default, so a call without arguments can only
    // mean this one.
    c.Constructor([](std::string_view text) { return CopyBytes(text); })
        .Defaults("")
        .Doc("text", "The bytes of the string `text`, each character's byte as it stands; empty when left out.");
    c.Constructor([](std::int64_t length) {
         // The cast also catches negative lengths: -1 becomes the largest `size_t`, far above the
         // limit. The message prints the number as the script gave it, and the test comes before
         // any memory is taken.
         if (static_cast<size_t>(length) > largestByteArray) throw Error("there can be no array of {} bytes", length);
         return Bytes(static_cast<size_t>(length));
     }).Doc("length", "An array of `length` zero bytes; more than 2^30 is an error.");
    c.Method("ToString", [](const Bytes& self) {
         return AsText(self);
     }).Doc("The bytes as a Lua string, each byte as it stands.");
    c.Method("Get", [](const Bytes& self, int index) {
         return self[PositionIn(self, index)];
     }).Doc("index", "The byte at the 1-based `index`, from 0 to 255; an index outside the array is an error.");
    c.Method("Set", [](Bytes& self, int index, std::uint8_t byte) {
         // The position is checked before anything is written, so a bad index leaves the array
         // unchanged. `self` is not const here, and the write goes into the array itself.
         self[PositionIn(self, index)] = byte;
     }).Doc("index, byte", "Puts `byte`, 0 to 255, at the 1-based `index`; an index outside the array is an error.");
    c.Method("__len", [](const Bytes& self) { return self.size(); });
}

// Only a name and a help text: with no constructor described, scripts are offered no way to make
// one by calling the class.
static void Describe(Class<CallbackList>& c) {
    c.Name("Engine.Callback");
    c.Doc(
        "The functions that a callback member calls; assign a function, nil, `{\"+=\", f}` or `{\"-=\", f}` to change "
        "them.");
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
        // Any kind without a case of its own ends here, not only callbacks, and no error shows it.
        // A new kind of value therefore needs its case above.
        default: return ClassOf<CallbackList>();
    }
}

void LuaState::OpenValueTypes() {
    // A kind added to `ClassOfValue` must be added here as well to be bound by this loop. The
    // callback class is the one that the switch knows and this list leaves out.
    for (const Kind kind :
         {Kind::Vector2, Kind::Vector3, Kind::Vector4, Kind::Quaternion, Kind::Color, Kind::Rect, Kind::Bytes}) {
        Bind(ClassOfValue(kind));
    }
}

} // namespace vorpel
