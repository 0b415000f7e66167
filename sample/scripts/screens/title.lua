local ui = require("ui")
local update = require("update")

local function addMenu(screen)
    ui.button(screen, "Play", { 0, -380, 620, 130 }, function() ui.show("map") end, ui.ember)
    for index, title in ipairs({ "Ranking", "Chat", "Settings" }) do
        ui.button(screen, title, { (index - 2) * 212, -515, 196, 96 }, function() ui.open(title:lower(), title) end)
    end
end

return function(screen)
    ui.image(screen, "backdrop", ui.page)
    ui.heading(screen, "EMBER KEEP", { 0, 540, 750, 130 }, 92, ui.gold)
    ui.text(screen, "A Vorpel sample", { 0, 455, 750, 50 }, 32, ui.pale)
    local status = ui.text(screen, "Looking for updates…", { 0, -670, 700, 50 }, 24, ui.pale)
    local bar = ui.slider(screen, { 0, -590, 620, 48 }, 0)

    local function ready(words)
        status.text = ("Version %s · %s"):format(AppConfig.instance.version, words)
        print(status.text)
        Engine.Destroy(bar.gameObject)
        local headline = ui.text(screen, "", { 0, -620, 700, 50 }, 28)
        Loader.LoadAsset("news", function(news)
            if not Engine.IsNull(headline) then headline.text = news.text end
        end)
        addMenu(screen)
    end

    update({
        current = function() ready("up to date") end,
        offline = function() ready("no server, playing offline") end,
        failed = function() ready("the update failed") end,
        progress = function(share)
            status.text, bar.value = ("Downloading an update: %d%%"):format(share * 100), share
        end,
    })
end
