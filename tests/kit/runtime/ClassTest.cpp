/*
 * Checks how the runtime tells classes apart, casts between them, creates objects from class
 * values and finds classes by name, and also checks the arithmetic of the rectangle helpers. The
 * Demo classes form one chain, Leaf to Middle to Base to Kit::XObject, with two more classes
 * beside Middle that cannot be default-created. The same class values are used through the C++
 * templates and through the C calls, and both must give the same answers.
 */
#include <cstring>

#include "RuntimeSupport.h"
#include "kit/runtime/ClassRegistry.h"

namespace Demo {

class Base : public Kit::XObject {
    KIT_CLASS(Demo, Base, Kit::XObject)
};
class Middle : public Base {
    KIT_CLASS(Demo, Middle, Base)
};
class Leaf : public Middle {
    KIT_CLASS(Demo, Leaf, Middle)
};
// The pure virtual Draw() rules out instances, so this class value must answer New() with null.
class Abstract : public Base {
    KIT_CLASS(Demo, Abstract, Base)
    virtual void Draw() = 0;
};
// Its one declared constructor takes an int, which leaves no default constructor for New() to use.
class NeedsArgument : public Base {
    KIT_CLASS(Demo, NeedsArgument, Base)
    explicit NeedsArgument(int) {}
};

}  // namespace Demo

KIT_EXPORT_CLASS(Demo, Leaf)
KIT_EXPORT_CLASS(Demo, Middle)

namespace {

using KitTest::RuntimeTest;

class KitClassTest : public RuntimeTest {};

TEST_F(KitClassTest, ExactClassAndIsA)
{
    struct Case {
        const Kit::Class* Made;
        const Kit::Class* Tested;
        bool Exact;
        bool IsA;
    };
    const Kit::Class* base = &Demo::Base::ClassOf();
    const Kit::Class* middle = &Demo::Middle::ClassOf();
    const Kit::Class* leaf = &Demo::Leaf::ClassOf();
    const Kit::Class* object = &Kit::XObject::ClassOf();
    // Inheritance is followed upwards only: a Leaf passes as a Base, but a Base does not pass as a
    // Middle. A null class matches nothing.
    const Case cases[] = {
        {leaf, leaf, true, true},     {leaf, middle, false, true},   {leaf, base, false, true},
        {leaf, object, false, true},  {middle, leaf, false, false},  {base, middle, false, false},
        {middle, middle, true, true}, {leaf, nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Creation goes through the class value, so the static type is just Kit::XObject and the
        // checks below depend on the class recorded at run time.
        Kit::Pin<Kit::XObject> made = c.Made->New();
        SCOPED_TRACE(std::string(c.Made->Name) + " vs " + (c.Tested ? c.Tested->Name : "null"));
        EXPECT_EQ(&made->GetClass(), c.Made);
        EXPECT_EQ(Kit::IsExactly(made, c.Tested), c.Exact);
        EXPECT_EQ(Kit::IsA(made, c.Tested), c.IsA);
        // The C cast has to succeed in exactly the rows where IsA holds.
        EXPECT_EQ(KitCastObject(Kit::ToC(made), c.Tested) != nullptr, c.IsA);
    }
}

TEST_F(KitClassTest, CheckedCast)
{
    Kit::Pin<Demo::Middle> middle = Kit::New<Demo::Middle>();
    Kit::XObject* object = middle;
    EXPECT_EQ(Kit::Cast<Demo::Base>(object), middle.Get());
    EXPECT_EQ(Kit::Cast<Demo::Middle>(object), middle.Get());
    // The object is only a Middle, so a cast further down the chain gives null.
    EXPECT_EQ(Kit::Cast<Demo::Leaf>(object), nullptr);
    EXPECT_EQ(Kit::Cast<Demo::Leaf>(nullptr), nullptr);
    EXPECT_TRUE(Kit::IsExactly<Demo::Middle>(object));
    EXPECT_FALSE(Kit::IsExactly<Demo::Base>(object));
}

TEST_F(KitClassTest, ClassValuesNameTheirClassAndCreateObjects)
{
    EXPECT_STREQ(Demo::Leaf::ClassOf().Name, "Demo::Leaf");
    EXPECT_EQ(Demo::Leaf::ClassOf().Base(), &Demo::Middle::ClassOf());
    // Kit::XObject ends the chain, so a walk along Base() stops at null here.
    EXPECT_EQ(Kit::XObject::ClassOf().Base(), nullptr);
    EXPECT_STREQ(Core::Timer::ClassOf().Name, "Core::Timer");
    EXPECT_TRUE(Demo::Leaf::ClassOf() == Demo::Leaf::ClassOf());
    EXPECT_FALSE(Demo::Leaf::ClassOf() == Demo::Middle::ClassOf());

    EXPECT_EQ(Demo::Abstract::ClassOf().New(), nullptr);
    EXPECT_EQ(Demo::NeedsArgument::ClassOf().New(), nullptr);

    // The C interface creates objects from exported class values.
    KitObject made = KitNewObjectIndirect(__vmt_DemoLeaf);
    ASSERT_NE(made, nullptr);
    // Holds the object until the matching KitUnlockObject at the end of the test.
    KitLockObject(made);
    EXPECT_EQ(KitGetClass(made), __vmt_DemoLeaf);
    EXPECT_STREQ(KitGetClassName(KitGetClass(made)), "Demo::Leaf");
    EXPECT_EQ(KitCastObject(made, __vmt_DemoMiddle), made);
    EXPECT_EQ(KitCastObject(KitNewObjectIndirect(__vmt_DemoMiddle), __vmt_DemoLeaf), nullptr);
    EXPECT_EQ(KitNewObjectIndirect(nullptr), nullptr);
    KitUnlockObject(made);
}

TEST(KitGeometryTest, RectangleHelpers)
{
    // The order is left, top, right, bottom, so the width is 110 - 10 = 100 and the height 70 - 20
    // = 50.
    const Kit::Rect a {10, 20, 110, 70};
    const Kit::Rect b {60, 50, 200, 90};
    EXPECT_EQ(a.Width(), 100);
    EXPECT_EQ(a.Height(), 50);
    EXPECT_EQ(a.Size(), (Kit::Point {100, 50}));
    EXPECT_FALSE(a.IsEmpty());
    // One flat side is enough: the width is 0 although the height is 4.
    EXPECT_TRUE((Kit::Rect {5, 5, 5, 9}).IsEmpty());
    // Takes the larger left and top, 60 and 50, and the smaller right and bottom, 110 and 70.
    EXPECT_EQ(a.Intersect(b), (Kit::Rect {60, 50, 110, 70}));
    EXPECT_EQ(a.Intersect(Kit::Rect {200, 200, 300, 300}), Kit::Rect {});
    EXPECT_EQ(a.Union(b), (Kit::Rect {10, 20, 200, 90}));
    // An empty rectangle adds nothing to a union, whichever side it stands on.
    EXPECT_EQ(a.Union(Kit::Rect {}), a);
    EXPECT_EQ(Kit::Rect {}.Union(b), b);
    EXPECT_TRUE(a.Contains(Kit::Point {10, 20}));
    EXPECT_FALSE(a.Contains(Kit::Point {110, 20}));  // the right edge is outside
    // A rectangle may share the right and bottom edges and still be inside, unlike a point on
    // them.
    EXPECT_TRUE(a.Contains(Kit::Rect {20, 30, 110, 70}));
    EXPECT_FALSE(a.Contains(b));
    EXPECT_EQ(a.Offset(-10, 5), (Kit::Rect {0, 25, 100, 75}));
    EXPECT_EQ(a.Offset(Kit::Point {1, 1}).Origin(), (Kit::Point {11, 21}));
}

TEST_F(KitClassTest, RegisteredClassesAreFoundByTheirExactName)
{
    // Declaring and exporting a class does not register it, so the lookup must fail until
    // RegisterClass is called.
    EXPECT_EQ(Kit::FindClass("Demo::Middle"), nullptr);
    Kit::RegisterClass(Demo::Middle::ClassOf());
    // Registering the same class twice is allowed and leaves the lookup result unchanged.
    Kit::RegisterClass(Demo::Middle::ClassOf());
    EXPECT_EQ(Kit::FindClass("Demo::Middle"), &Demo::Middle::ClassOf());
    // Only the class registered, by its whole name.
    EXPECT_EQ(Kit::FindClass("Demo::Leaf"), nullptr);
    EXPECT_EQ(Kit::FindClass("Middle"), nullptr);
    EXPECT_EQ(Kit::FindClass("Demo::Middl"), nullptr);
    EXPECT_EQ(Kit::FindClass(""), nullptr);
}

}  // namespace
