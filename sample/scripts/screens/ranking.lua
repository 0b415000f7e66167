-- Ten thousand rows, of which only those in sight exist.
local ui = require("ui")

local rows = 10000
local topLeft = Engine.Vector2(0, 1)
local names = { "Alda", "Bram", "Cora", "Dunn", "Elva", "Finn", "Gwen" }
local homes = { "Ashford", "Brook", "Cinder", "Dale", "Elm" }

local function makeRow(parent)
    local row = ui.panel(parent, { 0, 0, 620, 84 }, ui.plum)
    row.transform.anchorMin, row.transform.anchorMax = topLeft, topLeft
    ui.heading(row, "", { -245, 0, 120, 84 }, 30, ui.gold)
    ui.text(row, "", { -10, 0, 330, 84 }, 30).alignment = Engine.TextAnchor.MiddleLeft
    ui.text(row, "", { 225, 0, 150, 84 }, 28, ui.pale)
    row.gameObject:SetActive(false)
    return row.gameObject:AddComponent(TListItem)
end

local function render(row, rank)
    local texts = row:GetComponentsInChildren(TText, true)
    texts[1].text = rank
    texts[2].text = names[rank % #names + 1] .. " of " .. homes[rank % #homes + 1]
    texts[3].text = (rows - rank + 1) * 9
end

return function(card)
    local view = ui.panel(card, { -310, 470, 620, 940 }, ui.night).gameObject
    view.transform.pivot = topLeft
    view:AddComponent(Engine.RectMask)
    local list = view:AddComponent(TList)
    list.itemPrefab, list.onRenderFunc = makeRow(view), render
    list.gap, list.colGap = 10, 0
    list:Init()
    for rank = 1, rows do list:AddData(rank, rank) end
    list:InitDone()
end
