/*
 * Drives a table of named objects, a typed key-value map and a row that copies a child, all from
 * Lua scripts. The asserts run inside Lua, and the log lines each script should cause are named
 * after it has run.
 */
#include "support/EngineTest.h"

namespace vorpel {

using ReferenceTables = EngineTest;

// 'beyond' has a name but no object at its position and yields nil; the expected warning names the
// unknown 'price'. Destroying the view empties the table but leaves the cache, where the second
// save under 'k' replaced the first.
TEST_F(ReferenceTables, AnswerByNameUntilReleased) {
    Run(R"(view = Engine.GameObject('Shop'):AddComponent(ReferGameObjects)
        view.names = {'place', 'beyond'} view.monos = {view.transform}
        assert(view:Get('place') == view.transform and view:Get('beyond') == nil and view:Get('price') == nil)
        local kept = {} view:SaveCache('k', 1) view:SaveCache('k', kept)
        view:Destroy()
        assert(view.isDestroyed and view.Length == 0 and view:Get('place') == nil and view:GetCache('k') == kept))");
    log.ExpectWarning("ShopReferGameObjects : not found the key [price]");
}

// The type picks the field: 'int' reads 7, 'float' hands back the string '1.5' unconverted, and
// 'date' yields nil with an error.
TEST_F(ReferenceTables, AnswerTheFirstEntryOfAKeyByItsType) {
    Run(R"(local function entry(key, type)
            local e = ReferHashMapKeyValue() e.key, e.type, e.stringValue, e.intValue = key, type, '1.5', 7 return e
        end
        map = Engine.GameObject():AddComponent(ReferHashMap)
        map.values = {entry('a', 'int'), entry('a', 'string'), entry('b', 'float'), entry('c', 'date')}
        assert(map:Get('a') == 7 and map:Get('b') == '1.5' and map:Get('c') == nil))");
    log.ExpectError("Duplicate ReferHashMapKeyValue Key Error a");
    log.ExpectError("Cant Find ReferHashMapKeyValue Key Error c");
}

// Three copies and the template make four children. A lower count hides surplus copies without
// destroying them, and zero hides the row while item 0 stays active in itself.
TEST_F(ReferenceTables, ShowAndReuseCopiesOfAChild) {
    Run(R"(row = Engine.GameObject():AddComponent(VariedChildren)
        row.gameObject:AddComponent(Engine.HorizontalLayoutGroup)
        row.cbase = Engine.GameObject():AddComponent(Engine.RectTransform).gameObject:AddComponent(ReferGameObjects)
        row.cbase.transform:SetParent(row.transform, false)
        row:SetCount(3)
        assert(row:GetItem(2).transform.position.x > row:GetItem(0).transform.position.x)
        row:SetCount(1)
        assert(row.transform.childCount == 4 and row:GetItem(3) == nil and row:GetItem(-1) == nil)
        assert(row:GetItem(0).gameObject.activeSelf and not row:GetItem(2).gameObject.activeSelf)
        row:SetCount(0)
        assert(not row.gameObject.activeSelf and row:GetItem(0).gameObject.activeSelf))");
}

} // namespace vorpel
