-- A chat room over the ciphered link; server/chat.py is its other end. ≙NAME≙ in a line shows that sprite.
local hosts = require("hosts")
local ui = require("ui")

local SAY, LINE = 1, 2
local linesShown = 12

local function addField(card, box)
    local back = ui.panel(card, box, ui.plum)
    local text = ui.text(back, "", { 0, 0, box[3] - 40, box[4] }, 28)
    text.alignment = Engine.TextAnchor.MiddleLeft
    local field = back.gameObject:AddComponent(Engine.InputField)
    field.textComponent, field.characterLimit = text, 30
    return field
end

return function(card)
    local net, lines = BrakNet.instance, {}
    local log = ui.text(card, "", { 0, 60, 600, 820 }, 30, ui.white, EmojiRichText)
    log.alignment, log.lineSpacing = Engine.TextAnchor.LowerLeft, 1.4
    local field = addField(card, { -85, -420, 450, 84 })

    local function show(speaker, words)
        if Engine.IsNull(card) then return net:Close() end
        table.insert(lines, ("<color=#ffcc5c>%s</color>  %s"):format(speaker, words))
        if #lines > linesShown then table.remove(lines, 1) end
        log.richText = table.concat(lines, "\n")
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
