// The built-in ornaments: the two wedding corners, then four corners of the older frame sets.

export interface OrnamentEntry {
  name: string;
  src: string;
}

export const weddingOrnaments: readonly OrnamentEntry[] = Object.freeze([
  { name: 'Orchidées', src: '/assets/wedding/ravinala-orchidees-haut-gauche.webp' },
  { name: 'Raphia et jasmin', src: '/assets/wedding/raphia-jasmin-bas-droite.webp' },
  { name: 'Roses', src: '/assets/roses-haut-gauche.png' },
  { name: 'Fleurs roses', src: '/assets/roses-bas-droite.png' },
  { name: 'Feuillage', src: '/assets/foret-haut-gauche.png' },
  { name: 'Fleurs sauvages', src: '/assets/foret-bas-droite.png' },
].map((entry) => Object.freeze(entry)));
