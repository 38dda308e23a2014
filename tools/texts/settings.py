TEXTS = {
    'Setting_Sound': ('Sound', '音效'),
    'Setting_Music': ('Music', '音乐'),
    'Setting_Vibrate': ('Vibration', '振动'),
}
