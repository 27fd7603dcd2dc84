// The workspace's status lines and alerts, word for word.
export const statusTexts = {
  photoAdded: 'Photo ajustée automatiquement à la page. Glissez-la pour choisir le cadrage.',
  decorationAdded: 'Glissez la décoration, puis ajustez-la avec les poignées.',
  backgroundAdded: 'Fond illustré ajouté. Placez une photo ou du texte par-dessus.',
  frameAdded: (n: number) => `Cadre ${n} ajouté. Le premier reste à l’extérieur.`,
  cover: 'Photo étendue sur toute la page sans déformation.',
  contain: 'Photo entière visible, sans déformation. Les marges libres restent visibles.',
  eraserOn: 'Frottez directement la partie à retirer. Cliquez encore sur Gomme pour déplacer l’objet.',
  eraserOff: 'Mode déplacement réactivé.',
  split: 'Le cadre est séparé en 8 parties.',
  corners: 'Les 4 coins sont indépendants.',
  detached: 'Le cadre entier est sélectionné : tirez ses coins pour le redimensionner.',
  edgesRemoved: 'Les bords du cadre ont été retirés : seuls les quatre coins restent.',
} as const;

export const alertTexts = {
  imageUnreadable: 'MESSAGE IMPORTANT : ce fichier image ne peut pas être ouvert.',
  fileUnreadable: 'MESSAGE IMPORTANT : impossible de lire cette image. ',
  customFrameFailed: 'MESSAGE IMPORTANT : import du cadre impossible. ',
  cutFailed: 'MESSAGE IMPORTANT : découpage impossible. ',
  detachFailed: 'MESSAGE IMPORTANT : personnalisation impossible. ',
} as const;

export const errorMessages = {
  readFailed: 'Lecture impossible',
  customFrameType: 'Utilisez un cadre PNG ou WebP avec centre transparent.',
  customFrameUndecodable: 'Image non reconnue',
  customFrameOpaque: 'Le centre doit être transparent.',
} as const;

export const promptTexts = {
  addText: 'Texte à placer sur la photo :',
  addTextDefault: 'Votre souvenir',
  editText: 'Modifier le texte :',
} as const;
