-- A chat room over the ciphered link; server/chat.py is its other end. A line may hold emoji, ≙NAME≙ for the
-- picture NAME, and <url=SCREEN>words</url> for a link that opens a popup of the game.
local hosts = require("hosts")
local ui = require("ui")

local SAY, LINE = 1, 2
local linesShown = 12
local linkColor = "<color=#8fd3ff>%1</color>"
local screensLinked = { ranking = "Ranking", settings = "Settings" }

local function addField(card, box)
    local back = ui.panel(card, box, ui.plum)
    local text = ui.text(back, "", { 0, 0, box[3] - 40, box[4] }, 28)
    text.alignment = Engine.TextAnchor.MiddleLeft
    back.gameObject.name = "Message"
    local field = back.gameObject:AddComponent(Engine.InputField)
    field.textComponent, field.characterLimit = text, 30
    return field
end

-- Pictures are drawn by one text and links are clicked on another, which lies unseen over it (ui/chatlog.template).
-- The second has an ideographic space wherever the first has a picture, and no colours, so both are laid out alike.
local function addLog(card)
    local log = ui.copy("chatlog", card)
    log:SetActive(true)
    local parts, lines = log:GetComponent(ReferGameObjects), {}
    parts:Get("relay").onRelay = function(name)
        if screensLinked[name] then ui.open(name, screensLinked[name]) end
    end
    return function(line)
        table.insert(lines, line)
        if #lines > linesShown then table.remove(lines, 1) end
        local text = table.concat(lines, "\n")
        parts:Get("lines").richText = text:gsub("<url=[^>]*>(.-)</url>", linkColor)
        local unseen = EmojiDecoder.instance:EncodeEmoji(text):gsub("≙[%w_,%-]*≙", "　")
        parts:Get("links").text = unseen:gsub("</?color[^>]*>", "")
    end
end

return function(card)
    local net, add = BrakNet.instance, addLog(card)
    local field = addField(card, { -85, -420, 450, 84 })

    local function show(speaker, words)
        if Engine.IsNull(card) then return net:Close() end
        add(("<color=#ffcc5c>%s</color>  %s"):format(speaker, words))
    end

    local isConnected = false
    ui.button(card, "Send", { 232, -420, 156, 84 }, function()
        if not isConnected or field.text == "" then return end
        local packet = Packet(SAY)
        packet:WriteString(field.text)
        net:Send(packet)
        field.text = ""
    end, ui.ember)

    net.onNetEvent = function(event)
        isConnected = event == NetEventType.CONNECT
        if not isConnected then show("Offline", "The server is out of reach.") end
    end
    net.onReceivePacketEvent = function(packet)
        if packet.Type == LINE then show(packet:ReadString(), packet:ReadString()) end
    end
    net:Connect(hosts.chat, hosts.chatPort, false)
end

