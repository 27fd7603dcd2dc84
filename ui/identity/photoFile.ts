// Reading the user's photo inside the page: a data URL, then a decoded image.

export const notAnImage = 'Choisissez un fichier image.';
export const unreadable = 'Lecture impossible';
export const undecodable = 'Format image non reconnu';
export const importAlertPrefix = 'MESSAGE IMPORTANT : impossible d’ouvrir la photo. ';

function readDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : reject(new Error(unreadable)));
    reader.onerror = () => reject(new Error(unreadable));
    reader.readAsDataURL(file);
  });
}

function decode(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => (image.naturalWidth > 0 && image.naturalHeight > 0 ? resolve(image) : reject(new Error(undecodable)));
    image.onerror = () => reject(new Error(undecodable));
    image.src = url;
  });
}

/** Fails with one of the three texts above. */
export async function readPhotoFile(file: File): Promise<HTMLImageElement> {
  if (!file.type.startsWith('image/')) throw new Error(notAnImage);
  return decode(await readDataUrl(file));
}
